-- Each comic's cover: the image as it was given, its type and pixel size, and a small
-- picture made from it once, so that browsing never decodes a full image. A trigger
-- takes the cover away with its comic on every connection, whatever its pragmas.
CREATE TABLE IF NOT EXISTS Covers (
    ID INTEGER PRIMARY KEY,
    Image BLOB NOT NULL,
    Type TEXT NOT NULL CHECK (Type IN ('image/jpeg', 'image/png', 'image/webp')),
    Width INTEGER NOT NULL CHECK (Width > 0),
    Height INTEGER NOT NULL CHECK (Height > 0),
    Thumbnail BLOB NOT NULL
);

CREATE TRIGGER IF NOT EXISTS "COMICS delete cover" AFTER DELETE ON COMICS
BEGIN
    DELETE FROM Covers WHERE ID = OLD.ID;
END;
