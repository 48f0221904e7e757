-- The rows every question bank ships with, whatever its questions: the one settings row (the
-- defaults, no last session, no user name) and the first Recall row, whose Count holds the
-- contents window's remembered window mode. tools/make-bank adds the Mark rows.

INSERT INTO Settings1 (ID, fontmain, fontbold, fontItal, fontColor, backcolor, balloon, skin, state,
  Correct, Incorrect, Score, Count, Total, Chapter, Date1, Time1, User, First, Call)
VALUES (1, 'System', '0', '10', 0, 0, '', 'Marrowvale 2', 'Use Answer Button',
  '', '', '', '', '', '', '', '', '', '', '');

INSERT INTO Recall (ID, Count) VALUES (1, 'Normal');
