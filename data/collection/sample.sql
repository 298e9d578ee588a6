-- The sample collection: real comics with their cover dates, publishers and creators.
INSERT INTO COMICS ("Comic", "Publisher", "Issue", "Edition", "Date", "Characters", "Note", "Copies", "Series Title", "Part", "Of Part", "Condition", "Cover Price", "Mint Value", "Current Value", "Inker", "Penciler", "Story", "Checker")
    VALUES ('Action Comics', 'DC', 1, 1, '1938-06-01', 'Superman, Lois Lane', NULL, 1, NULL, NULL, NULL, 'Poor', 0.1, 5000000, 420000, 'Joe Shuster', 'Joe Shuster', 'Jerry Siegel', 'Y');
INSERT INTO COMICS ("Comic", "Publisher", "Issue", "Edition", "Date", "Characters", "Note", "Copies", "Series Title", "Part", "Of Part", "Condition", "Cover Price", "Mint Value", "Current Value", "Inker", "Penciler", "Story", "Checker")
    VALUES ('Detective Comics', 'DC', 27, 1, '1939-05-01', 'Batman, Commissioner Gordon', NULL, 1, NULL, NULL, NULL, 'Fair', 0.1, 3500000, 650000, 'Bob Kane', 'Bob Kane', 'Bill Finger', 'Y');
INSERT INTO COMICS ("Comic", "Publisher", "Issue", "Edition", "Date", "Characters", "Note", "Copies", "Series Title", "Part", "Of Part", "Condition", "Cover Price", "Mint Value", "Current Value", "Inker", "Penciler", "Story", "Checker")
    VALUES ('Batman', 'DC', 1, 1, '1940-04-01', 'Batman, Robin, Joker, Catwoman', NULL, 1, NULL, NULL, NULL, 'Good', 0.1, 2500000, 225000, 'Jerry Robinson', 'Bob Kane', 'Bill Finger', 'Y');
INSERT INTO COMICS ("Comic", "Publisher", "Issue", "Edition", "Date", "Characters", "Note", "Copies", "Series Title", "Part", "Of Part", "Condition", "Cover Price", "Mint Value", "Current Value", "Inker", "Penciler", "Story", "Checker")
    VALUES ('Wonder Woman', 'DC', 1, 1, '1942-06-01', 'Wonder Woman, Steve Trevor', NULL, 1, NULL, NULL, NULL, 'Very Good', 0.1, 900000, 95000, 'Harry G. Peter', 'Harry G. Peter', 'William Moulton Marston', 'Y');
INSERT INTO COMICS ("Comic", "Publisher", "Issue", "Edition", "Date", "Characters", "Note", "Copies", "Series Title", "Part", "Of Part", "Condition", "Cover Price", "Mint Value", "Current Value", "Inker", "Penciler", "Story", "Checker")
    VALUES ('Showcase', 'DC', 4, 1, '1956-10-01', 'Flash (Barry Allen), Iris West', NULL, 1, NULL, NULL, NULL, 'Very Good', 0.1, 450000, 30000, 'Joe Kubert', 'Carmine Infantino', 'Robert Kanigher', 'Y');
INSERT INTO COMICS ("Comic", "Publisher", "Issue", "Edition", "Date", "Characters", "Note", "Copies", "Series Title", "Part", "Of Part", "Condition", "Cover Price", "Mint Value", "Current Value", "Inker", "Penciler", "Story", "Checker")
    VALUES ('Green Lantern', 'DC', 76, 1, '1970-04-01', 'Green Lantern, Green Arrow', NULL, 1, 'Hard-Traveling Heroes', NULL, NULL, 'Very Fine', 0.15, 5500, 1800, 'Neal Adams', 'Neal Adams', 'Denny O''Neil', 'Y');
INSERT INTO COMICS ("Comic", "Publisher", "Issue", "Edition", "Date", "Characters", "Note", "Copies", "Series Title", "Part", "Of Part", "Condition", "Cover Price", "Mint Value", "Current Value", "Inker", "Penciler", "Story", "Checker")
    VALUES ('The Saga of the Swamp Thing', 'DC', 21, 1, '1984-02-01', 'Swamp Thing, Jason Woodrue, Abby Cable', NULL, 1, 'The Anatomy Lesson', NULL, NULL, 'Near Mint', 0.75, 120, 95, 'John Totleben', 'Stephen Bissette', 'Alan Moore', 'Y');
INSERT INTO COMICS ("Comic", "Publisher", "Issue", "Edition", "Date", "Characters", "Note", "Copies", "Series Title", "Part", "Of Part", "Condition", "Cover Price", "Mint Value", "Current Value", "Inker", "Penciler", "Story", "Checker")
    VALUES ('Crisis on Infinite Earths', 'DC', 7, 1, '1985-10-01', 'Supergirl, Anti-Monitor', NULL, 1, 'Crisis on Infinite Earths', 7, 12, 'Near Mint', 1.25, 60, 48, 'Dick Giordano', 'George Pérez', 'Marv Wolfman', 'Y');
INSERT INTO COMICS ("Comic", "Publisher", "Issue", "Edition", "Date", "Characters", "Note", "Copies", "Series Title", "Part", "Of Part", "Condition", "Cover Price", "Mint Value", "Current Value", "Inker", "Penciler", "Story", "Checker")
    VALUES ('Batman: The Dark Knight Returns', 'DC', 1, 1, '1986-03-01', 'Batman, Carrie Kelley, Two-Face', NULL, 1, 'The Dark Knight Returns', 1, 4, 'Near Mint', 2.95, 300, 250, 'Klaus Janson', 'Frank Miller', 'Frank Miller', 'Y');
INSERT INTO COMICS ("Comic", "Publisher", "Issue", "Edition", "Date", "Characters", "Note", "Copies", "Series Title", "Part", "Of Part", "Condition", "Cover Price", "Mint Value", "Current Value", "Inker", "Penciler", "Story", "Checker")
    VALUES ('Batman: The Dark Knight Returns', 'DC', 1, 2, '1986-03-01', 'Batman, Carrie Kelley, Two-Face', NULL, 1, 'The Dark Knight Returns', 1, 4, 'Very Fine', 2.95, 60, 40, 'Klaus Janson', 'Frank Miller', 'Frank Miller', 'Y');
INSERT INTO COMICS ("Comic", "Publisher", "Issue", "Edition", "Date", "Characters", "Note", "Copies", "Series Title", "Part", "Of Part", "Condition", "Cover Price", "Mint Value", "Current Value", "Inker", "Penciler", "Story", "Checker")
    VALUES ('Watchmen', 'DC', 1, 1, '1986-09-01', 'Rorschach, Nite Owl, The Comedian, Ozymandias, Doctor Manhattan, Silk Spectre', NULL, 1, 'Watchmen', 1, 12, 'Near Mint', 1.5, 150, 120, 'Dave Gibbons', 'Dave Gibbons', 'Alan Moore', 'Y');
INSERT INTO COMICS ("Comic", "Publisher", "Issue", "Edition", "Date", "Characters", "Note", "Copies", "Series Title", "Part", "Of Part", "Condition", "Cover Price", "Mint Value", "Current Value", "Inker", "Penciler", "Story", "Checker")
    VALUES ('Batman: The Killing Joke', 'DC', NULL, 1, '1988-03-01', 'Batman, Joker, Barbara Gordon, Commissioner Gordon', NULL, 1, NULL, NULL, NULL, 'Very Fine', 3.5, 150, 90, 'Brian Bolland', 'Brian Bolland', 'Alan Moore', NULL);
INSERT INTO COMICS ("Comic", "Publisher", "Issue", "Edition", "Date", "Characters", "Note", "Copies", "Series Title", "Part", "Of Part", "Condition", "Cover Price", "Mint Value", "Current Value", "Inker", "Penciler", "Story", "Checker")
    VALUES ('The Sandman', 'DC', 1, 1, '1989-01-01', 'Dream, Roderick Burgess', NULL, 1, NULL, NULL, NULL, 'Near Mint', 1.5, 250, 210, 'Mike Dringenberg', 'Sam Kieth', 'Neil Gaiman', 'Y');
INSERT INTO COMICS ("Comic", "Publisher", "Issue", "Edition", "Date", "Characters", "Note", "Copies", "Series Title", "Part", "Of Part", "Condition", "Cover Price", "Mint Value", "Current Value", "Inker", "Penciler", "Story", "Checker")
    VALUES ('Superman', 'DC', 75, 1, '1993-01-01', 'Superman, Doomsday, Lois Lane', NULL, 2, NULL, NULL, NULL, 'Near Mint', 1.25, 25, 20, 'Brett Breeding', 'Dan Jurgens', 'Dan Jurgens', 'Y');
INSERT INTO COMICS ("Comic", "Publisher", "Issue", "Edition", "Date", "Characters", "Note", "Copies", "Series Title", "Part", "Of Part", "Condition", "Cover Price", "Mint Value", "Current Value", "Inker", "Penciler", "Story", "Checker")
    VALUES ('Absolute Batman', 'DC', 1, 1, '2024-12-31', 'Batman, Alfred Pennyworth', NULL, 1, NULL, NULL, NULL, 'Near Mint', 4.99, 15, 12, 'Nick Dragotta', 'Nick Dragotta', 'Scott Snyder', 'N');
INSERT INTO COMICS ("Comic", "Publisher", "Issue", "Edition", "Date", "Characters", "Note", "Copies", "Series Title", "Part", "Of Part", "Condition", "Cover Price", "Mint Value", "Current Value", "Inker", "Penciler", "Story", "Checker")
    VALUES ('Amazing Fantasy', 'Marvel', 15, 1, '1962-08-01', 'Spider-Man, Aunt May, Uncle Ben, Flash Thompson', NULL, 0, NULL, NULL, NULL, NULL, 0.12, 1500000, NULL, 'Steve Ditko', 'Steve Ditko', 'Stan Lee', 'N');
INSERT INTO COMICS ("Comic", "Publisher", "Issue", "Edition", "Date", "Characters", "Note", "Copies", "Series Title", "Part", "Of Part", "Condition", "Cover Price", "Mint Value", "Current Value", "Inker", "Penciler", "Story", "Checker")
    VALUES ('The Amazing Spider-Man', 'Marvel', 1, 1, '1963-03-01', 'Spider-Man, Fantastic Four, Chameleon', NULL, 1, NULL, NULL, NULL, 'Good', 0.12, 450000, 18000, 'Steve Ditko', 'Steve Ditko', 'Stan Lee', 'Y');
INSERT INTO COMICS ("Comic", "Publisher", "Issue", "Edition", "Date", "Characters", "Note", "Copies", "Series Title", "Part", "Of Part", "Condition", "Cover Price", "Mint Value", "Current Value", "Inker", "Penciler", "Story", "Checker")
    VALUES ('The Amazing Spider-Man', 'Marvel', 300, 1, '1988-05-01', 'Spider-Man, Venom, Mary Jane Watson', NULL, 1, NULL, NULL, NULL, 'Near Mint', 1.5, 1000, 850, 'Todd McFarlane', 'Todd McFarlane', 'David Michelinie', 'Y');
INSERT INTO COMICS ("Comic", "Publisher", "Issue", "Edition", "Date", "Characters", "Note", "Copies", "Series Title", "Part", "Of Part", "Condition", "Cover Price", "Mint Value", "Current Value", "Inker", "Penciler", "Story", "Checker")
    VALUES ('Fantastic Four', 'Marvel', 48, 1, '1966-03-01', 'Silver Surfer, Galactus, The Watcher, Inhumans', NULL, 1, 'The Galactus Trilogy', 1, 3, 'Fine', 0.12, 9000, 1300, 'Joe Sinnott', 'Jack Kirby', 'Stan Lee', 'Y');
INSERT INTO COMICS ("Comic", "Publisher", "Issue", "Edition", "Date", "Characters", "Note", "Copies", "Series Title", "Part", "Of Part", "Condition", "Cover Price", "Mint Value", "Current Value", "Inker", "Penciler", "Story", "Checker")
    VALUES ('Fantastic Four', 'Marvel', 49, 1, '1966-04-01', 'Galactus, Silver Surfer, The Watcher', NULL, 1, 'The Galactus Trilogy', 2, 3, 'Fine', 0.12, 4500, 600, 'Joe Sinnott', 'Jack Kirby', 'Stan Lee', 'Y');
INSERT INTO COMICS ("Comic", "Publisher", "Issue", "Edition", "Date", "Characters", "Note", "Copies", "Series Title", "Part", "Of Part", "Condition", "Cover Price", "Mint Value", "Current Value", "Inker", "Penciler", "Story", "Checker")
    VALUES ('Fantastic Four', 'Marvel', 50, 1, '1966-05-01', 'Galactus, Silver Surfer, Wyatt Wingfoot', NULL, 1, 'The Galactus Trilogy', 3, 3, 'Very Fine', 0.12, 3000, 900, 'Joe Sinnott', 'Jack Kirby', 'Stan Lee', 'Y');
INSERT INTO COMICS ("Comic", "Publisher", "Issue", "Edition", "Date", "Characters", "Note", "Copies", "Series Title", "Part", "Of Part", "Condition", "Cover Price", "Mint Value", "Current Value", "Inker", "Penciler", "Story", "Checker")
    VALUES ('The X-Men', 'Marvel', 1, 1, '1963-09-01', 'Cyclops, Marvel Girl, Beast, Angel, Iceman, Professor X, Magneto', NULL, 1, NULL, NULL, NULL, 'Good', 0.12, 300000, 9000, 'Paul Reinman', 'Jack Kirby', 'Stan Lee', 'Y');
INSERT INTO COMICS ("Comic", "Publisher", "Issue", "Edition", "Date", "Characters", "Note", "Copies", "Series Title", "Part", "Of Part", "Condition", "Cover Price", "Mint Value", "Current Value", "Inker", "Penciler", "Story", "Checker")
    VALUES ('Giant-Size X-Men', 'Marvel', 1, 1, '1975-05-01', 'Storm
Nightcrawler
Colossus
Thunderbird
Wolverine
Banshee
Sunfire
Professor X
Cyclops', NULL, 1, NULL, NULL, NULL, 'Very Good', 0.5, 12000, 1234.56, 'Dave Cockrum', 'Dave Cockrum', 'Len Wein', 'Y');
INSERT INTO COMICS ("Comic", "Publisher", "Issue", "Edition", "Date", "Characters", "Note", "Copies", "Series Title", "Part", "Of Part", "Condition", "Cover Price", "Mint Value", "Current Value", "Inker", "Penciler", "Story", "Checker")
    VALUES ('The Uncanny X-Men', 'Marvel', 137, 1, '1980-09-01', 'Phoenix, Cyclops, Imperial Guard, Lilandra', NULL, 1, 'The Dark Phoenix Saga', 9, 9, 'Very Fine', 0.5, 150, 70, 'Terry Austin', 'John Byrne', 'Chris Claremont & John Byrne', 'Y');
INSERT INTO COMICS ("Comic", "Publisher", "Issue", "Edition", "Date", "Characters", "Note", "Copies", "Series Title", "Part", "Of Part", "Condition", "Cover Price", "Mint Value", "Current Value", "Inker", "Penciler", "Story", "Checker")
    VALUES ('The Uncanny X-Men', 'Marvel', 0.5, 1, '1998-01-01', NULL, NULL, 1, NULL, NULL, NULL, 'Near Mint', NULL, 20, 12, NULL, NULL, NULL, NULL);
INSERT INTO COMICS ("Comic", "Publisher", "Issue", "Edition", "Date", "Characters", "Note", "Copies", "Series Title", "Part", "Of Part", "Condition", "Cover Price", "Mint Value", "Current Value", "Inker", "Penciler", "Story", "Checker")
    VALUES ('The Incredible Hulk', 'Marvel', 181, 1, '1974-11-01', 'Hulk, Wolverine, Wendigo', NULL, 1, NULL, NULL, NULL, 'Very Fine', 0.25, 15000, 4200, 'Jack Abel', 'Herb Trimpe', 'Len Wein', 'Y');
INSERT INTO COMICS ("Comic", "Publisher", "Issue", "Edition", "Date", "Characters", "Note", "Copies", "Series Title", "Part", "Of Part", "Condition", "Cover Price", "Mint Value", "Current Value", "Inker", "Penciler", "Story", "Checker")
    VALUES ('Daredevil', 'Marvel', 168, 1, '1981-01-01', 'Daredevil, Elektra, Kingpin', NULL, 1, NULL, NULL, NULL, 'Near Mint', 0.5, 700, 600, 'Klaus Janson', 'Frank Miller', 'Frank Miller', 'Y');
INSERT INTO COMICS ("Comic", "Publisher", "Issue", "Edition", "Date", "Characters", "Note", "Copies", "Series Title", "Part", "Of Part", "Condition", "Cover Price", "Mint Value", "Current Value", "Inker", "Penciler", "Story", "Checker")
    VALUES ('The New Mutants', 'Marvel', 98, 1, '1991-02-01', 'Deadpool, Domino, Gideon, Cable', NULL, 1, NULL, NULL, NULL, 'Near Mint', 1, 900, 750, NULL, 'Rob Liefeld', 'Fabian Nicieza', 'Y');
INSERT INTO COMICS ("Comic", "Publisher", "Issue", "Edition", "Date", "Characters", "Note", "Copies", "Series Title", "Part", "Of Part", "Condition", "Cover Price", "Mint Value", "Current Value", "Inker", "Penciler", "Story", "Checker")
    VALUES ('Star Wars', 'Marvel', 1, 1, '1977-07-01', 'Luke Skywalker, Princess Leia, Darth Vader, Obi-Wan Kenobi', NULL, 1, 'Star Wars', 1, 6, 'Very Fine', 0.3, 600, 180, 'Steve Leialoha', 'Howard Chaykin', 'Roy Thomas', 'Y');
INSERT INTO COMICS ("Comic", "Publisher", "Issue", "Edition", "Date", "Characters", "Note", "Copies", "Series Title", "Part", "Of Part", "Condition", "Cover Price", "Mint Value", "Current Value", "Inker", "Penciler", "Story", "Checker")
    VALUES ('The Tomb of Dracula', 'Marvel', 10, 1, '1973-07-01', 'Dracula, Blade, Quincy Harker', NULL, 1, NULL, NULL, NULL, 'Fine', 0.2, 4000, 900, 'Jack Abel', 'Gene Colan', 'Marv Wolfman', 'Y');
INSERT INTO COMICS ("Comic", "Publisher", "Issue", "Edition", "Date", "Characters", "Note", "Copies", "Series Title", "Part", "Of Part", "Condition", "Cover Price", "Mint Value", "Current Value", "Inker", "Penciler", "Story", "Checker")
    VALUES ('The Avengers', 'Marvel', 4, 1, '1964-03-01', 'Captain America, Thor, Iron Man, Giant-Man, Wasp, Namor', NULL, 1, NULL, NULL, NULL, 'Very Good', 0.12, 30000, 2100, 'George Roussos', 'Jack Kirby', 'Stan Lee', 'Y');
INSERT INTO COMICS ("Comic", "Publisher", "Issue", "Edition", "Date", "Characters", "Note", "Copies", "Series Title", "Part", "Of Part", "Condition", "Cover Price", "Mint Value", "Current Value", "Inker", "Penciler", "Story", "Checker")
    VALUES ('Ultimate Spider-Man', 'Marvel', 1, 1, '2024-03-01', 'Spider-Man (Peter Parker), Mary Jane Watson, Harry Osborn', NULL, 1, NULL, NULL, NULL, 'Near Mint', 5.99, 20, 16, 'Marco Checchetto', 'Marco Checchetto', 'Jonathan Hickman', 'Y');
INSERT INTO COMICS ("Comic", "Publisher", "Issue", "Edition", "Date", "Characters", "Note", "Copies", "Series Title", "Part", "Of Part", "Condition", "Cover Price", "Mint Value", "Current Value", "Inker", "Penciler", "Story", "Checker")
    VALUES ('Hellboy: Seed of Destruction', 'Dark Horse', 1, 1, '1994-03-01', 'Hellboy, Abe Sapien, Liz Sherman, Rasputin', NULL, 1, 'Seed of Destruction', 1, 4, 'Near Mint', 2.5, 250, 200, 'Mike Mignola', 'Mike Mignola', 'John Byrne & Mike Mignola', 'Y');
INSERT INTO COMICS ("Comic", "Publisher", "Issue", "Edition", "Date", "Characters", "Note", "Copies", "Series Title", "Part", "Of Part", "Condition", "Cover Price", "Mint Value", "Current Value", "Inker", "Penciler", "Story", "Checker")
    VALUES ('Sin City: A Dame to Kill For', 'Dark Horse', 1, 1, '1993-11-01', 'Dwight McCarthy, Ava Lord, Marv', NULL, 1, 'A Dame to Kill For', 1, 6, 'Near Mint', 2.95, 40, 32, 'Frank Miller', 'Frank Miller', 'Frank Miller', 'Y');
INSERT INTO COMICS ("Comic", "Publisher", "Issue", "Edition", "Date", "Characters", "Note", "Copies", "Series Title", "Part", "Of Part", "Condition", "Cover Price", "Mint Value", "Current Value", "Inker", "Penciler", "Story", "Checker")
    VALUES ('The Mask', 'Dark Horse', 1, 1, '1991-08-01', 'The Mask, Stanley Ipkiss, Lt. Kellaway', NULL, 1, 'The Mask', 1, 4, 'Very Fine', 2.5, 60, 35, 'Doug Mahnke', 'Doug Mahnke', 'John Arcudi', 'Y');
INSERT INTO COMICS ("Comic", "Publisher", "Issue", "Edition", "Date", "Characters", "Note", "Copies", "Series Title", "Part", "Of Part", "Condition", "Cover Price", "Mint Value", "Current Value", "Inker", "Penciler", "Story", "Checker")
    VALUES ('Usagi Yojimbo', 'Dark Horse', 1, 1, '1996-04-01', 'Miyamoto Usagi, Gen', NULL, 1, NULL, NULL, NULL, 'Near Mint', 2.95, 30, 25, 'Stan Sakai', 'Stan Sakai', 'Stan Sakai', 'Y');
INSERT INTO COMICS ("Comic", "Publisher", "Issue", "Edition", "Date", "Characters", "Note", "Copies", "Series Title", "Part", "Of Part", "Condition", "Cover Price", "Mint Value", "Current Value", "Inker", "Penciler", "Story", "Checker")
    VALUES ('Spawn', 'Image', 1, 1, '1992-05-01', 'Spawn, Al Simmons, Wanda Blake, Violator', NULL, 1, NULL, NULL, NULL, 'Near Mint', 1.95, 60, 50, 'Todd McFarlane', 'Todd McFarlane', 'Todd McFarlane', 'Y');
INSERT INTO COMICS ("Comic", "Publisher", "Issue", "Edition", "Date", "Characters", "Note", "Copies", "Series Title", "Part", "Of Part", "Condition", "Cover Price", "Mint Value", "Current Value", "Inker", "Penciler", "Story", "Checker")
    VALUES ('Spawn', 'Image', 9, 1, '1993-03-01', 'Spawn, Angela, Cogliostro', NULL, 1, NULL, NULL, NULL, 'Near Mint', 1.95, 40, 30, 'Todd McFarlane', 'Todd McFarlane', 'Neil Gaiman', 'Y');
INSERT INTO COMICS ("Comic", "Publisher", "Issue", "Edition", "Date", "Characters", "Note", "Copies", "Series Title", "Part", "Of Part", "Condition", "Cover Price", "Mint Value", "Current Value", "Inker", "Penciler", "Story", "Checker")
    VALUES ('Youngblood', 'Image', 1, 1, '1992-04-01', 'Shaft, Badrock, Diehard, Chapel, Vogue', NULL, 3, NULL, NULL, NULL, 'Poor', 2.5, 8, 0.05, 'Rob Liefeld', 'Rob Liefeld', 'Rob Liefeld', 'N');
INSERT INTO COMICS ("Comic", "Publisher", "Issue", "Edition", "Date", "Characters", "Note", "Copies", "Series Title", "Part", "Of Part", "Condition", "Cover Price", "Mint Value", "Current Value", "Inker", "Penciler", "Story", "Checker")
    VALUES ('The Walking Dead', 'Image', 1, 1, '2003-10-01', 'Rick Grimes, Shane Walsh, Lori Grimes, Carl Grimes', NULL, 1, NULL, NULL, NULL, 'Near Mint', 2.99, 2000, 1800, 'Tony Moore', 'Tony Moore', 'Robert Kirkman', 'Y');
INSERT INTO COMICS ("Comic", "Publisher", "Issue", "Edition", "Date", "Characters", "Note", "Copies", "Series Title", "Part", "Of Part", "Condition", "Cover Price", "Mint Value", "Current Value", "Inker", "Penciler", "Story", "Checker")
    VALUES ('Saga', 'Image', 1, 1, '2012-03-01', 'Alana, Marko, Hazel, The Will, Prince Robot IV', NULL, 1, NULL, NULL, NULL, 'Near Mint', 2.99, 120, 100, 'Fiona Staples', 'Fiona Staples', 'Brian K. Vaughan', 'Y');
INSERT INTO COMICS ("Comic", "Publisher", "Issue", "Edition", "Date", "Characters", "Note", "Copies", "Series Title", "Part", "Of Part", "Condition", "Cover Price", "Mint Value", "Current Value", "Inker", "Penciler", "Story", "Checker")
    VALUES ('Archie Comics', 'Archie Series', 1, 1, '1942-12-01', 'Archie Andrews, Betty Cooper, Jughead Jones', NULL, 1, NULL, NULL, NULL, 'Fair', 0.1, 400000, 18000, 'Bob Montana', 'Bob Montana', NULL, 'Y');
INSERT INTO COMICS ("Comic", "Publisher", "Issue", "Edition", "Date", "Characters", "Note", "Copies", "Series Title", "Part", "Of Part", "Condition", "Cover Price", "Mint Value", "Current Value", "Inker", "Penciler", "Story", "Checker")
    VALUES ('Archie''s Pals ''n'' Gals', 'Archie Series', 1, 1, '1952-12-01', 'Archie Andrews, Betty Cooper, Veronica Lodge, Reggie Mantle', NULL, 1, NULL, NULL, NULL, 'Very Good', 0.25, 3000, 350, NULL, NULL, NULL, 'Y');
INSERT INTO COMICS ("Comic", "Publisher", "Issue", "Edition", "Date", "Characters", "Note", "Copies", "Series Title", "Part", "Of Part", "Condition", "Cover Price", "Mint Value", "Current Value", "Inker", "Penciler", "Story", "Checker")
    VALUES ('Uncle Scrooge', 'Gold Key', 40, 1, '1963-01-01', 'Scrooge McDuck, Donald Duck, Huey, Dewey and Louie', NULL, 1, NULL, NULL, NULL, 'Fine', 0.12, 250, 60, 'Carl Barks', 'Carl Barks', 'Carl Barks', 'Y');
INSERT INTO COMICS ("Comic", "Publisher", "Issue", "Edition", "Date", "Characters", "Note", "Copies", "Series Title", "Part", "Of Part", "Condition", "Cover Price", "Mint Value", "Current Value", "Inker", "Penciler", "Story", "Checker")
    VALUES ('Magnus, Robot Fighter 4000 A.D.', 'Gold Key', 1, 1, '1963-02-01', 'Magnus, Leeja Clane, 1A', NULL, 1, NULL, NULL, NULL, 'Very Fine', 0.12, 900, 350, 'Russ Manning', 'Russ Manning', 'Russ Manning', 'Y');
INSERT INTO COMICS ("Comic", "Publisher", "Issue", "Edition", "Date", "Characters", "Note", "Copies", "Series Title", "Part", "Of Part", "Condition", "Cover Price", "Mint Value", "Current Value", "Inker", "Penciler", "Story", "Checker")
    VALUES ('Doctor Solar, Man of the Atom', 'Gold Key', 1, 1, '1962-10-01', 'Doctor Solar', NULL, 1, NULL, NULL, NULL, 'Fine', 0.12, 700, 140, 'Bob Fujitani', 'Bob Fujitani', 'Paul S. Newman', 'Y');
INSERT INTO COMICS ("Comic", "Publisher", "Issue", "Edition", "Date", "Characters", "Note", "Copies", "Series Title", "Part", "Of Part", "Condition", "Cover Price", "Mint Value", "Current Value", "Inker", "Penciler", "Story", "Checker")
    VALUES ('Star Trek', 'Gold Key', 1, 1, '1967-07-01', 'Captain Kirk, Mr. Spock, Dr. McCoy', NULL, 1, NULL, NULL, NULL, 'Good', 0.12, 1500, 90, 'Nevio Zeccara', 'Nevio Zeccara', NULL, 'Y');
INSERT INTO COMICS ("Comic", "Publisher", "Issue", "Edition", "Date", "Characters", "Note", "Copies", "Series Title", "Part", "Of Part", "Condition", "Cover Price", "Mint Value", "Current Value", "Inker", "Penciler", "Story", "Checker")
    VALUES ('The Twilight Zone', 'Whitman', 92, 1, '1982-05-01', NULL, NULL, 1, NULL, NULL, NULL, 'Fine', 0.6, 15, 6, NULL, NULL, NULL, NULL);
INSERT INTO COMICS ("Comic", "Publisher", "Issue", "Edition", "Date", "Characters", "Note", "Copies", "Series Title", "Part", "Of Part", "Condition", "Cover Price", "Mint Value", "Current Value", "Inker", "Penciler", "Story", "Checker")
    VALUES ('Blue Beetle', 'Charlton', 1, 1, '1967-06-01', 'Blue Beetle (Ted Kord), The Question', NULL, 1, NULL, NULL, NULL, 'Very Fine', 0.12, 600, 240, 'Steve Ditko', 'Steve Ditko', 'Steve Ditko', 'Y');
INSERT INTO COMICS ("Comic", "Publisher", "Issue", "Edition", "Date", "Characters", "Note", "Copies", "Series Title", "Part", "Of Part", "Condition", "Cover Price", "Mint Value", "Current Value", "Inker", "Penciler", "Story", "Checker")
    VALUES ('E-Man', 'Charlton', 1, 1, '1973-10-01', 'E-Man, Nova Kane', NULL, 1, NULL, NULL, NULL, 'Very Fine', 0.2, 40, 22, 'Joe Staton', 'Joe Staton', 'Nicola Cuti', 'Y');
INSERT INTO COMICS ("Comic", "Publisher", "Issue", "Edition", "Date", "Characters", "Note", "Copies", "Series Title", "Part", "Of Part", "Condition", "Cover Price", "Mint Value", "Current Value", "Inker", "Penciler", "Story", "Checker")
    VALUES ('Richie Rich', 'Harvey', 1, 1, '1960-11-01', 'Richie Rich, Gloria, Cadbury', NULL, 1, NULL, NULL, NULL, 'Very Good', 0.1, 4500, 500, 'Warren Kremer', 'Warren Kremer', NULL, 'Y');
INSERT INTO COMICS ("Comic", "Publisher", "Issue", "Edition", "Date", "Characters", "Note", "Copies", "Series Title", "Part", "Of Part", "Condition", "Cover Price", "Mint Value", "Current Value", "Inker", "Penciler", "Story", "Checker")
    VALUES ('Hot Stuff, the Little Devil', 'Harvey', 1, 1, '1957-10-01', 'Hot Stuff', NULL, 1, NULL, NULL, NULL, 'Good', 0.1, 1200, 80, 'Warren Kremer', 'Warren Kremer', NULL, 'N');
INSERT INTO COMICS ("Comic", "Publisher", "Issue", "Edition", "Date", "Characters", "Note", "Copies", "Series Title", "Part", "Of Part", "Condition", "Cover Price", "Mint Value", "Current Value", "Inker", "Penciler", "Story", "Checker")
    VALUES ('Miracleman', 'Eclipse', 1, 1, '1985-08-01', 'Miracleman, Mike Moran, Kid Miracleman', NULL, 1, NULL, NULL, NULL, 'Near Mint', 1.25, 60, 45, 'Garry Leach', 'Garry Leach', 'Alan Moore', 'Y');
INSERT INTO COMICS ("Comic", "Publisher", "Issue", "Edition", "Date", "Characters", "Note", "Copies", "Series Title", "Part", "Of Part", "Condition", "Cover Price", "Mint Value", "Current Value", "Inker", "Penciler", "Story", "Checker")
    VALUES ('The Rocketeer Special Edition', 'Eclipse', 1, 1, '1984-11-01', 'The Rocketeer, Cliff Secord, Betty', NULL, 1, NULL, NULL, NULL, 'Very Fine', 1.5, 30, 18, 'Dave Stevens', 'Dave Stevens', 'Dave Stevens', 'Y');
INSERT INTO COMICS ("Comic", "Publisher", "Issue", "Edition", "Date", "Characters", "Note", "Copies", "Series Title", "Part", "Of Part", "Condition", "Cover Price", "Mint Value", "Current Value", "Inker", "Penciler", "Story", "Checker")
    VALUES ('Elektra: Assassin', 'Epic', 1, 1, '1986-08-01', 'Elektra, John Garrett', NULL, 1, 'Elektra: Assassin', 1, 8, 'Near Mint', 2, 20, 15, 'Bill Sienkiewicz', 'Bill Sienkiewicz', 'Frank Miller', 'Y');
INSERT INTO COMICS ("Comic", "Publisher", "Issue", "Edition", "Date", "Characters", "Note", "Copies", "Series Title", "Part", "Of Part", "Condition", "Cover Price", "Mint Value", "Current Value", "Inker", "Penciler", "Story", "Checker")
    VALUES ('Groo the Wanderer', 'Epic', 1, 1, '1985-03-01', 'Groo', NULL, 1, NULL, NULL, NULL, 'Near Mint', 0.75, 25, 20, 'Sergio Aragonés', 'Sergio Aragonés', 'Sergio Aragonés & Mark Evanier', 'Y');
INSERT INTO COMICS ("Comic", "Publisher", "Issue", "Edition", "Date", "Characters", "Note", "Copies", "Series Title", "Part", "Of Part", "Condition", "Cover Price", "Mint Value", "Current Value", "Inker", "Penciler", "Story", "Checker")
    VALUES ('Moonshadow', 'Epic', 1, 1, '1985-05-01', 'Moonshadow, Ira', NULL, 1, 'Moonshadow', 1, 12, 'Near Mint', 1.5, 12, 10, 'Jon J Muth', 'Jon J Muth', 'J. M. DeMatteis', 'Y');
INSERT INTO COMICS ("Comic", "Publisher", "Issue", "Edition", "Date", "Characters", "Note", "Copies", "Series Title", "Part", "Of Part", "Condition", "Cover Price", "Mint Value", "Current Value", "Inker", "Penciler", "Story", "Checker")
    VALUES ('Métal Hurlant', 'Les Humanoïdes Associés', 1, 1, '1975-01-01', NULL, NULL, 1, NULL, NULL, NULL, 'Fine', 5, 250, 120, NULL, 'Moebius', NULL, 'Y');
INSERT INTO COMICS ("Comic", "Publisher", "Issue", "Edition", "Date", "Characters", "Note", "Copies", "Series Title", "Part", "Of Part", "Condition", "Cover Price", "Mint Value", "Current Value", "Inker", "Penciler", "Story", "Checker")
    VALUES ('Astérix le Gaulois', 'Dargaud', 1, 1, '1961-10-01', 'Astérix, Obélix, Panoramix, Abraracourcix', NULL, 1, NULL, NULL, NULL, 'Good', NULL, 3000, 400, 'Albert Uderzo', 'Albert Uderzo', 'René Goscinny', 'Y');
INSERT INTO Aliases (Character, AKA) VALUES ('Spider-Man', 'Peter Parker');
INSERT INTO Aliases (Character, AKA) VALUES ('Batman', 'Bruce Wayne');
INSERT INTO Aliases (Character, AKA) VALUES ('Superman', 'Clark Kent');
INSERT INTO Aliases (Character, AKA) VALUES ('Wonder Woman', 'Diana Prince');
INSERT INTO Aliases (Character, AKA) VALUES ('Hulk', 'Bruce Banner');
INSERT INTO Aliases (Character, AKA) VALUES ('Wolverine', 'Logan');
INSERT INTO Aliases (Character, AKA) VALUES ('Storm', 'Ororo Munroe');
INSERT INTO Aliases (Character, AKA) VALUES ('Ra''s al Ghul', 'The Demon''s Head');
INSERT INTO Aliases (Character, AKA) VALUES ('Blue Beetle', 'Ted Kord');
INSERT INTO Aliases (Character, AKA) VALUES ('Obélix', 'Obelix');
INSERT INTO Aliases (Character, AKA) VALUES ('Spawn', 'Al Simmons');
INSERT INTO Aliases (Character, AKA) VALUES ('Doctor Manhattan', 'Jon Osterman');
