-- Alters existing tables.
-- The Grand Comics Database's issue a comic was filled from, so that it can be refreshed
-- from there. Every comic keeps its values; the new column starts empty.
ALTER TABLE COMICS ADD COLUMN "GCD Issue" INTEGER;
