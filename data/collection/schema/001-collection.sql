-- The collection: one row per comic and the character aliases with their saved record
-- source. The orders of the comics are made from the program's table of sort orders.
-- A collection of the first releases holds all of this but records no version, so the
-- step takes what is there and makes what is missing.
CREATE TABLE IF NOT EXISTS COMICS (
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

CREATE TABLE IF NOT EXISTS Aliases (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    Character TEXT COLLATE NOCASE,
    AKA TEXT COLLATE NOCASE
);

CREATE INDEX IF NOT EXISTS "Aliases AliasQ" ON Aliases (Character, AKA, ID);
CREATE VIEW IF NOT EXISTS "AliasQ" AS SELECT * FROM Aliases ORDER BY Character, AKA, ID;
