-- The question bank's eight tables. The program never creates or alters them: this file is used
-- only by tools/make-bank (and the test fixtures) to build a database file.
-- Every column holds text but the two colour columns of Settings1, which hold 0xRRGGBB as an
-- integer. ID is an INTEGER PRIMARY KEY so that table order is insertion order.

CREATE TABLE Questions (
  ID INTEGER PRIMARY KEY, Question TEXT, Answer TEXT, QNUM TEXT, A TEXT, B TEXT, C TEXT, D TEXT,
  Chapter TEXT, Picture TEXT, Call TEXT, E TEXT, picbox TEXT, X TEXT, Memo TEXT, FF TEXT,
  Elephant TEXT, Snoop TEXT, Photo TEXT, D_Strip1 TEXT, Video TEXT, Teach TEXT, Remember TEXT,
  XX TEXT
);

CREATE TABLE Chapters (
  ID INTEGER PRIMARY KEY, Chapter TEXT, Line TEXT
);

CREATE TABLE Mark (
  ID INTEGER PRIMARY KEY, Key TEXT, XX TEXT
);

CREATE TABLE Clone (
  Date TEXT, Time TEXT, ID INTEGER PRIMARY KEY, Question TEXT, Answer TEXT, QNUM TEXT, A TEXT,
  B TEXT, C TEXT, D TEXT, Chapter TEXT, Picture TEXT, Call TEXT, E TEXT, picbox TEXT, X TEXT,
  Memo TEXT, Page TEXT, FF TEXT, Elephant TEXT, Snoop TEXT, Clone TEXT, Right TEXT, Wrong TEXT,
  Bookmark TEXT, Total TEXT, Score TEXT, D_Strip1 TEXT, Video TEXT, Teach TEXT, Remember TEXT,
  XX TEXT, MarkLast TEXT
);

CREATE TABLE Recall (
  ID INTEGER PRIMARY KEY, Correct TEXT, Incorrect TEXT, Score TEXT, Count TEXT, Chapter TEXT,
  Call TEXT, QNUM TEXT, Time TEXT
);

CREATE TABLE Settings1 (
  ID INTEGER PRIMARY KEY, fontmain TEXT, fontbold TEXT, fontItal TEXT, fontColor INTEGER,
  backcolor INTEGER, balloon TEXT, skin TEXT, state TEXT, Correct TEXT, Incorrect TEXT,
  Score TEXT, Count TEXT, Total TEXT, Chapter TEXT, Date1 TEXT, Time1 TEXT, User TEXT,
  First TEXT, Call TEXT
);

CREATE TABLE Terms (
  ID INTEGER PRIMARY KEY, terms TEXT, def TEXT, chapter TEXT, Line TEXT
);

CREATE TABLE Vocab (
  ID INTEGER PRIMARY KEY, Terms TEXT, Def TEXT, Extra TEXT
);
