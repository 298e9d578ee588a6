-- The collection: one row per comic, the character aliases, and the saved record
-- sources (each a view with a total order) with an index behind every order.
CREATE TABLE COMICS (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    "Comic" TEXT COLLATE NOCASE,
    "Publisher" TEXT COLLATE NOCASE,
    "Issue" NUMERIC,
    "Edition" NUMERIC,
    "Date" TEXT,
    "Characters" TEXT COLLATE NOCASE,
    "Note" TEXT COLLATE NOCASE,
    "Copies" NUMERIC,
    "Series Title" TEXT COLLATE NOCASE,
    "Part" NUMERIC,
    "Of Part" NUMERIC,
    "Condition" TEXT COLLATE NOCASE,
    "Cover Price" NUMERIC,
    "Mint Value" NUMERIC,
    "Current Value" NUMERIC,
    "Inker" TEXT COLLATE NOCASE,
    "Penciler" TEXT COLLATE NOCASE,
    "Story" TEXT COLLATE NOCASE,
    "Checker" TEXT COLLATE NOCASE,
    "Purchase Price" NUMERIC
);

CREATE TABLE Aliases (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    Character TEXT COLLATE NOCASE,
    AKA TEXT COLLATE NOCASE
);

CREATE INDEX "COMICS ByComic" ON COMICS ("Comic", "Issue", "ID");
CREATE VIEW "ByComic" AS SELECT * FROM COMICS ORDER BY "Comic", "Issue", "ID";
CREATE INDEX "COMICS ByPublisher" ON COMICS ("Publisher", "Comic", "Issue", "ID");
CREATE VIEW "ByPublisher" AS SELECT * FROM COMICS ORDER BY "Publisher", "Comic", "Issue", "ID";
CREATE INDEX "COMICS BySeries" ON COMICS ("Series Title", "Part", "Comic", "Issue", "ID");
CREATE VIEW "BySeries" AS SELECT * FROM COMICS ORDER BY "Series Title", "Part", "Comic", "Issue", "ID";
CREATE INDEX "COMICS ByDate" ON COMICS ("Date", "Comic", "Issue", "ID");
CREATE VIEW "ByDate" AS SELECT * FROM COMICS ORDER BY "Date", "Comic", "Issue", "ID";
CREATE INDEX "COMICS ByInker" ON COMICS ("Inker", "Comic", "Issue", "ID");
CREATE VIEW "ByInker" AS SELECT * FROM COMICS ORDER BY "Inker", "Comic", "Issue", "ID";
CREATE INDEX "COMICS ByPenciler" ON COMICS ("Penciler", "Comic", "Issue", "ID");
CREATE VIEW "ByPenciler" AS SELECT * FROM COMICS ORDER BY "Penciler", "Comic", "Issue", "ID";
CREATE INDEX "COMICS ByWriter" ON COMICS ("Story", "Comic", "Issue", "ID");
CREATE VIEW "ByWriter" AS SELECT * FROM COMICS ORDER BY "Story", "Comic", "Issue", "ID";
CREATE INDEX "COMICS ByCondition" ON COMICS ("Condition", "Comic", "Issue", "ID");
CREATE VIEW "ByCondition" AS SELECT * FROM COMICS ORDER BY "Condition", "Comic", "Issue", "ID";
CREATE INDEX "COMICS ByCoverPrice" ON COMICS ("Cover Price", "Comic", "Issue", "ID");
CREATE VIEW "ByCoverPrice" AS SELECT * FROM COMICS ORDER BY "Cover Price", "Comic", "Issue", "ID";
CREATE INDEX "COMICS ByMintValue" ON COMICS ("Mint Value", "Comic", "Issue", "ID");
CREATE VIEW "ByMintValue" AS SELECT * FROM COMICS ORDER BY "Mint Value", "Comic", "Issue", "ID";
CREATE INDEX "COMICS ByCurrentValue" ON COMICS ("Current Value", "Comic", "Issue", "ID");
CREATE VIEW "ByCurrentValue" AS SELECT * FROM COMICS ORDER BY "Current Value", "Comic", "Issue", "ID";
CREATE INDEX "Aliases AliasQ" ON Aliases (Character, AKA, ID);
CREATE VIEW "AliasQ" AS SELECT * FROM Aliases ORDER BY Character, AKA, ID;
