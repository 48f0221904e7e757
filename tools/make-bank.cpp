// Builds a question-bank database file from data/schema.sql and data/sample/.
int main() { return 0; }
