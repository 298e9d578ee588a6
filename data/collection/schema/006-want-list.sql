-- The want list: what the collector is looking for, each entry a title with one issue or a
-- range of them ("1-50", or every issue when empty). An entry found stays, with its date.
-- The comics are not touched.
CREATE TABLE IF NOT EXISTS WantList (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    "Title" TEXT COLLATE NOCASE,
    "Volume" NUMERIC,
    "Issues" TEXT COLLATE NOCASE,
    "Variant" TEXT COLLATE NOCASE,
    "Wanted Grade" TEXT COLLATE NOCASE,
    "Top Price" NUMERIC,
    "Note" TEXT COLLATE NOCASE,
    "Date Added" TEXT DEFAULT (date('now', 'localtime')),
    "Found" TEXT
);

CREATE INDEX IF NOT EXISTS "WantList WantQ" ON WantList ("Title", "Volume", "Issues", ID);
CREATE VIEW IF NOT EXISTS "WantQ" AS SELECT * FROM WantList ORDER BY "Title", "Volume", "Issues", ID;
