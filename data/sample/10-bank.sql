-- Sample question bank for fire-service certification study: chapters in study order, then
-- each chapter's questions in the order the program shows them.
-- Regenerating or editing by hand: keep QNUM running 1..n within each chapter and Call
-- running 1..N over the whole bank, in insertion order.

INSERT INTO Chapters (Chapter, Line) VALUES ('Fire Behavior', '');
INSERT INTO Chapters (Chapter, Line) VALUES ('Building Construction', '');
INSERT INTO Chapters (Chapter, Line) VALUES ('Protective Equipment and SCBA', '');
INSERT INTO Chapters (Chapter, Line) VALUES ('Fire Extinguishers', '');
INSERT INTO Chapters (Chapter, Line) VALUES ('Fire Hose and Streams', '');
INSERT INTO Chapters (Chapter, Line) VALUES ('Water Supply', '');
INSERT INTO Chapters (Chapter, Line) VALUES ('Ground Ladders', '');
INSERT INTO Chapters (Chapter, Line) VALUES ('Forcible Entry', '');
INSERT INTO Chapters (Chapter, Line) VALUES ('Search and Rescue', '');
INSERT INTO Chapters (Chapter, Line) VALUES ('Ventilation', '');
INSERT INTO Chapters (Chapter, Line) VALUES ('Hazardous Materials Awareness', '');
INSERT INTO Chapters (Chapter, Line) VALUES ('Fire Prevention and Safety', '');

-- Fire Behavior
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('Which element, added to heat, fuel and oxygen, turns the fire triangle into the fire tetrahedron?',
   'A continuous supply of smoke particles',
   'A layer of water vapor above the fuel',
   'A self-sustaining chemical chain reaction',
   'A confined space with no ventilation',
   'C', 'Fire Behavior', '1', '1', '1',
   'Tetrahedron = heat + fuel + oxygen + chemical chain reaction.',
   'The fire triangle explains ignition, but flaming combustion also depends on a chain of chemical reactions that keeps itself going. Adding that chain reaction as a fourth side gives the fire tetrahedron. Agents such as dry chemical and halogenated agents extinguish fire by interrupting this chain reaction.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('Heat moving along a steel beam from a fire in one room into an adjoining room is an example of which method of heat transfer?',
   'Convection',
   'Radiation',
   'Direct flame impingement',
   'Conduction',
   'D', 'Fire Behavior', '2', '2', '1',
   'Conduction = heat through a solid or by direct contact.',
   'Conduction is the transfer of heat through a material, or between objects in direct contact. Metal conducts heat well, so a steel beam or pipe passing through a wall can carry enough heat to ignite combustibles on the far side.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('Hot smoke and fire gases rising up a stairway and spreading across the ceiling of an upper floor is an example of:',
   'Convection',
   'Pyrolysis',
   'Radiation',
   'Conduction',
   'A', 'Fire Behavior', '3', '3', '1',
   'Convection = heat carried by moving gases or liquids.',
   'Convection is the transfer of heat by the movement of a heated fluid such as air or smoke. Heated gases become lighter, rise and spread outward when they reach a ceiling, carrying heat to areas far from the fire.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('A house across the street from a fully involved building begins to smoke, although no flames touch it. The heat is reaching it mainly by:',
   'Direct contact',
   'Radiation',
   'Conduction',
   'Convection',
   'B', 'Fire Behavior', '4', '4', '1',
   'Radiant heat travels as electromagnetic waves, in straight lines, and is a main cause of exposure fires.',
   'Radiation is heat transferred by electromagnetic waves; it needs no material to travel through. Radiant heat from a large fire can ignite exposures across a street or yard, which is why exposure protection is a priority at large fires.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('Normal air at sea level contains approximately what percentage of oxygen?',
   '16 percent',
   '21 percent',
   '35 percent',
   '78 percent',
   'B', 'Fire Behavior', '5', '5', '1',
   'Air is roughly 21% oxygen and 78% nitrogen.',
   'Dry air is about 21 percent oxygen and about 78 percent nitrogen, with small amounts of other gases. Fire consumes oxygen, so the air in and near a burning compartment can quickly fall far below 21 percent.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('In which stage of fire development are all combustible materials in the compartment burning and the heat release at its maximum?',
   'Fully developed stage',
   'Decay stage',
   'Incipient (ignition) stage',
   'Growth stage',
   'A', 'Fire Behavior', '6', '6', '1',
   'Stages: incipient, growth, fully developed, decay.',
   'In the fully developed stage every combustible in the compartment is involved and the fire releases the most heat it can, limited by the available fuel or air. Flashover, when it occurs, marks the change from the growth stage to the fully developed stage.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('Which statement best describes flashover?',
   'The nearly simultaneous ignition of most exposed combustible surfaces in a room',
   'Flames moving through the hot gas layer along the ceiling, ahead of the fire',
   'An explosive ignition caused by fresh air entering an oxygen-starved space',
   'The slow smoldering of remaining fuel as the fire enters the decay stage',
   'A', 'Fire Behavior', '7', '7', '1',
   'Flashover = rapid transition to a fully developed room fire.',
   'Flashover happens when radiant heat from the hot gas layer raises all exposed surfaces in a compartment to their ignition temperatures at nearly the same time. It is a transition to the fully developed stage and is generally not survivable, even in full protective equipment.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('Which of the following is a recognized warning sign of a possible backdraft?',
   'Bright, free-burning flames visible through several open windows',
   'Thin, light-colored smoke drifting slowly from the eaves of the roof',
   'Smoke puffing in and out of openings, as if the building were breathing',
   'A large ventilation opening already cut in the roof over the fire',
   'C', 'Fire Behavior', '8', '8', '1',
   'Backdraft signs: pulsing smoke, smoke-stained windows, little visible flame, dense yellowish-gray smoke under pressure.',
   'A backdraft can occur when a hot, oxygen-starved space full of fuel-rich gases suddenly receives air. Signs include smoke pulsing or being drawn back into openings, dark-stained or rattling windows, little visible flame and dense, pressurized smoke. Ventilating high before making entry low reduces the danger.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('Flames appearing in the hot gas layer at ceiling level and moving ahead of the main fire front are called:',
   'Backdraft',
   'Boilover',
   'Rollover',
   'Smoldering',
   'C', 'Fire Behavior', '9', '9', '2',
   'Rollover is a warning that flashover may follow.',
   'Rollover, also called flameover, is the ignition of unburned fire gases collected in the hot layer near the ceiling. It often occurs shortly before flashover, so crews who see it should cool the gas layer and be ready to withdraw.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('The minimum temperature at which a liquid gives off enough vapor to form an ignitable mixture with air near its surface is its:',
   'Boiling point',
   'Flash point',
   'Autoignition temperature',
   'Fire point',
   'B', 'Fire Behavior', '10', '10', '1',
   'Flash point < fire point < autoignition temperature.',
   'At the flash point a liquid produces just enough vapor to flash briefly when an ignition source is present, but not enough to keep burning. Liquids with low flash points, such as gasoline, give off ignitable vapors even in cold weather.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('The temperature at which a liquid produces vapor fast enough to sustain burning after ignition is called the:',
   'Dew point',
   'Flash point',
   'Autoignition temperature',
   'Fire point',
   'D', 'Fire Behavior', '11', '11', '2',
   'Fire point is usually only a few degrees above the flash point.',
   'The fire point is usually a few degrees above the flash point. At the fire point the liquid gives off vapor fast enough to keep burning once it is ignited, while at the flash point the flame goes out after a brief flash.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('A gas with a vapor density of 1.5 is released inside a building. It will generally tend to:',
   'Mix evenly with the air and never settle out',
   'Sink and collect in low areas such as basements',
   'Dissolve in the humidity of the air at once',
   'Rise quickly and collect along the ceiling',
   'B', 'Fire Behavior', '12', '12', '2',
   'Vapor density > 1 = heavier than air.',
   'Vapor density compares the weight of a gas with the weight of air, which is given a value of 1. Gases heavier than air (vapor density above 1), such as propane, flow downward and collect in low places, where they can find an ignition source far from the leak.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('A flammable liquid that does not mix with water and has a specific gravity less than 1 will:',
   'Become nonflammable when it contacts water',
   'Always dissolve completely in water',
   'Sink to the bottom of the water',
   'Float on the surface of water',
   'D', 'Fire Behavior', '13', '13', '2',
   'Specific gravity < 1 floats; > 1 sinks.',
   'Specific gravity compares the weight of a liquid with the weight of an equal volume of water. Most petroleum products, such as gasoline, have a specific gravity below 1 and float on water, so applying a water stream can spread a burning spill rather than extinguish it.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('What is the term for the decomposition of a solid fuel by heat, producing flammable vapors before the fuel itself ignites?',
   'Oxidation',
   'Pyrolysis',
   'Vaporization',
   'Saponification',
   'B', 'Fire Behavior', '14', '14', '2',
   'Solids burn through their pyrolysis gases.',
   'Solid fuels do not burn directly: heat breaks down their chemical structure and releases combustible vapors, a process called pyrolysis. Those gases mix with air and burn. Cooling the fuel surface with water stops pyrolysis, which is why water is effective on ordinary combustibles.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('Carbon monoxide is dangerous to people in a fire mainly because it:',
   'Is always heavier than air and collects only at floor level',
   'Has a strong, irritating odor that causes people to panic',
   'Causes chemical burns wherever it touches the skin',
   'Combines with hemoglobin far more readily than oxygen does',
   'D', 'Fire Behavior', '15', '15', '1',
   'CO is colorless and odorless and displaces oxygen in the blood.',
   'Carbon monoxide binds to the hemoglobin in red blood cells more than 200 times more readily than oxygen, so even small concentrations starve the body of oxygen. It is colorless and odorless and is present in virtually all fire smoke, which is one reason SCBA must be worn through overhaul.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('Hydrogen cyanide in fire smoke is produced mainly by the burning of:',
   'Nitrogen-containing materials such as polyurethane foam and nylon',
   'Pure cellulose materials such as dry paper and cardboard',
   'Clean-burning fuel gases such as natural gas and propane',
   'Light metals such as aluminum and magnesium shavings',
   'A', 'Fire Behavior', '16', '16', '2',
   'HCN is a chemical asphyxiant common in smoke from modern furnishings.',
   'Hydrogen cyanide forms when materials that contain nitrogen burn, including many plastics, foams and synthetic fabrics found in modern homes. It prevents the body''s cells from using oxygen and can act together with carbon monoxide to incapacitate victims and unprotected firefighters.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('At about 212 degrees F (100 degrees C), water converted to steam expands approximately:',
   '17 times',
   '170 times',
   '1,700 times',
   '17,000 times',
   'C', 'Fire Behavior', '17', '17', '1',
   'Steam expansion ratio is roughly 1,700 to 1.',
   'When water turns to steam it expands to about 1,700 times its original volume. This absorbs a great deal of heat and can help smother a fire, but too much steam in a closed space can also burn trapped victims and firefighters.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('Water extinguishes most Class A fires primarily by:',
   'Washing the burning fuel away from the fire area',
   'Forming a lasting film on the fuel that keeps out oxygen',
   'Cooling the fuel so it no longer gives off ignitable vapors',
   'Interrupting the chemical chain reaction in the flames',
   'C', 'Fire Behavior', '18', '18', '1',
   'Extinguishing methods: cooling, smothering, fuel removal, chain-reaction inhibition.',
   'Water has a great capacity to absorb heat. Applied to burning solids, it cools the fuel below the temperature at which pyrolysis produces ignitable vapors, so the fire goes out. Steam production also displaces some oxygen, but cooling is the main effect.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('A compartment fire has consumed much of the available oxygen while plenty of fuel remains. Such a fire is described as:',
   'Ventilation-limited',
   'Free-burning',
   'In the incipient stage',
   'Fuel-limited',
   'A', 'Fire Behavior', '19', '19', '2',
   'Adding air to a ventilation-limited fire can cause rapid fire growth.',
   'Many fires in modern contents become ventilation-limited: their growth is controlled by the air available, not by the fuel. Opening a door or window without coordinated fire attack supplies the missing oxygen and can cause a sudden, rapid increase in heat release.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('Why does a pile of wood shavings ignite more easily than a solid log of the same wood?',
   'Shavings give off no vapor, so they burn directly',
   'The solid log has a lower ignition temperature',
   'The shavings hold more moisture than the solid log',
   'The shavings have much more surface area for their mass',
   'D', 'Fire Behavior', '20', '20', '1',
   'Higher surface-to-mass ratio = easier ignition and faster burning.',
   'Finely divided fuels expose more surface to heat and oxygen for their mass, so they heat up, pyrolyze and ignite much faster. The same principle explains why dusts can burn explosively while a solid block of the same material is hard to ignite.',
   'R', '', '', '', '', '', '', '', '', '', '');

-- Building Construction
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('A building whose structural members are of noncombustible materials with the highest fire-resistance ratings is classified as:',
   'Type I (fire-resistive)',
   'Type V (wood frame)',
   'Type II (noncombustible)',
   'Type III (ordinary)',
   'A', 'Building Construction', '1', '21', '1',
   'Type I = protected, noncombustible structure; typical of high-rises.',
   'Type I construction uses noncombustible structural members, such as protected steel and reinforced concrete, with high fire-resistance ratings. It is designed to confine a fire to its area of origin long enough for occupants to escape and firefighters to work, though contents can still burn intensely.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('A building with noncombustible structural members that have little or no fire-resistance rating, such as unprotected steel, is classified as:',
   'Type IV',
   'Type V',
   'Type I',
   'Type II',
   'D', 'Building Construction', '2', '22', '1',
   'Type II = noncombustible but unprotected; steel can fail quickly in heat.',
   'Type II construction uses noncombustible materials, often unprotected steel, without the insulation that gives Type I its fire resistance. Many warehouses and strip stores are Type II. Unprotected steel loses strength as it heats, so collapse can occur relatively early.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('Exterior load-bearing walls of masonry with interior floors, roof and walls of wood describe which construction type?',
   'Type IV (heavy timber)',
   'Type II (noncombustible)',
   'Type I (fire-resistive)',
   'Type III (ordinary)',
   'D', 'Building Construction', '3', '23', '1',
   'Type III = masonry outside, wood inside.',
   'Type III, or ordinary construction, has noncombustible exterior walls, usually brick or block, while the interior structure is wood. Its concealed spaces, such as cocklofts and walls, allow fire to spread hidden from view, and the masonry walls may collapse when the wood floors they support fail.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('Construction using large-dimension solid or laminated wood for columns, beams and roof decking is:',
   'Type V (wood frame)',
   'Type IV (heavy timber)',
   'Type II (noncombustible)',
   'Type III (ordinary)',
   'B', 'Building Construction', '4', '24', '1',
   'Heavy timber resists fire because of its mass, but burns with great heat once involved.',
   'Type IV, or heavy timber, construction relies on the large size of its wood members, which char slowly and keep their strength for a considerable time. Once fully involved, however, the great fuel load produces intense radiant heat that threatens exposures.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('A building in which the exterior walls, floors and roof are all made of wood or other combustible materials is classified as:',
   'Type I (fire-resistive)',
   'Type V (wood frame)',
   'Type III (ordinary)',
   'Type IV (heavy timber)',
   'B', 'Building Construction', '5', '25', '1',
   'Most single-family homes are Type V.',
   'Type V, or wood-frame, construction may use combustible materials for all structural parts. It is the most common construction type for homes. Because the structure itself is fuel, fire can spread through walls and attics and weaken the building quickly.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('Why is balloon-frame construction a particular concern for firefighters?',
   'Each floor is built as a separate platform, so fire spreads mostly sideways',
   'Its exterior walls are solid masonry that collapses outward very early',
   'Continuous wall studs let fire travel from the basement to the attic inside walls',
   'It has no attic, so heat and smoke bank down into the living areas quickly',
   'C', 'Building Construction', '6', '26', '1',
   'Balloon frame: check the attic and basement for fire extension.',
   'In balloon-frame buildings the exterior wall studs are continuous from the sill to the roof eaves, often without fire stops. Fire entering a wall in the basement can race up to the attic. Crews should check the attic and upper floors early when fire is in the walls of such a building.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('Compared with balloon framing, platform-frame construction:',
   'Lets fire travel from the basement to the attic inside the wall cavities',
   'Uses steel joists for its floors, so the floors themselves cannot burn',
   'Is found mainly in older buildings built before modern building codes',
   'Has top and bottom plates at each floor that act as built-in fire stops',
   'D', 'Building Construction', '7', '27', '2',
   'Platform frame: each floor a separate platform, with plates acting as fire stops.',
   'In platform framing each floor is built as a separate platform, and the walls of each story rest on it. The plates at the top and bottom of each wall interrupt the stud spaces, slowing vertical fire spread within the walls, although fire can still spread through other openings.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('Lightweight wood trusses joined by metal gusset plates are a concern in fire mainly because:',
   'They are used only in fire-resistive buildings, where fire rarely reaches them',
   'Gusset plates can pull out as the wood chars, and trusses may fail together',
   'Their large wood members add great weight to the walls that support them',
   'They are treated with chemicals that make them burn much hotter than lumber',
   'B', 'Building Construction', '8', '28', '2',
   'Expect early, sudden collapse of lightweight truss roofs and floors.',
   'Gusset plates penetrate only a short distance into the wood. As fire chars the wood the teeth lose their grip, and because trusses work as a system, the failure of one member can cause the roof or floor to collapse suddenly, often with little warning.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('Unprotected structural steel exposed to fire is dangerous because it:',
   'Loses strength and elongates as it heats, which can push out walls',
   'Transfers no heat, so fire can spread unseen on the other side',
   'Gains strength as it heats but becomes brittle when cooled with water',
   'Shrinks as it heats, pulling walls inward toward the fire area',
   'A', 'Building Construction', '9', '29', '2',
   'Steel begins to lose significant strength at around 1,000 degrees F (538 degrees C).',
   'Steel expands when heated, and a long beam can elongate enough to push walls outward. At the same time, it loses strength as its temperature rises, so unprotected steel may sag, twist and fail. Cooling steel members with water can help delay failure.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('The loss of surface material from concrete when moisture inside it turns to steam and expands is called:',
   'Spalling',
   'Charring',
   'Efflorescence',
   'Creep',
   'A', 'Building Construction', '10', '30', '2',
   'Spalling can expose and weaken the reinforcing steel.',
   'When heated, the moisture trapped in concrete expands and can break off chunks of the surface. This spalling may expose reinforcing steel to heat and weaken the member. It is a sign that the concrete has been seriously heated.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('Water from hose streams that is absorbed by furnishings or collects on a floor adds to which type of load on the structure?',
   'Wind load',
   'Dead load',
   'Live load',
   'Seismic load',
   'C', 'Building Construction', '11', '31', '1',
   'Dead load = the building itself; live load = anything added or movable.',
   'The dead load is the weight of the structure itself and anything permanently attached to it. A live load is any added weight that is not fixed, such as people, furniture, stored goods and water. Water weighs about 8.3 pounds per gallon, so large quantities can overload a fire-weakened floor.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('The collapse zone around a wall that may fall should generally be at least:',
   'One and one-half times the height of the wall',
   'Equal to the width of the wall, measured along the street',
   'Ten feet from the wall, regardless of the wall''s height',
   'One-half the height of the wall, measured from its base',
   'A', 'Building Construction', '12', '32', '1',
   'Collapse zone: at least 1.5 times the wall height.',
   'A falling wall can travel outward farther than its own height as it breaks up. For that reason firefighters and apparatus are kept out of an area at least one and one-half times the height of the wall when collapse is possible.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('Which of the following is a warning sign of possible structural collapse?',
   'Water draining quickly out of the building',
   'Cracked, leaning or bulging walls',
   'Windows that are intact and clean',
   'Light smoke from a chimney',
   'B', 'Building Construction', '13', '33', '1',
   'Other signs: sagging roofs or floors, creaking sounds, smoke or water through cracks.',
   'Walls that crack, lean or bulge show that the structure is moving under load. Other warnings include sagging roofs or floors, unusual noises, doors that stick, and smoke or water coming through mortar joints. Such signs call for withdrawal to a safe area.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('A wall that extends from the foundation through the roof to divide a building into separate fire areas is a:',
   'Partition wall',
   'Veneer wall',
   'Curtain wall',
   'Fire wall',
   'D', 'Building Construction', '14', '34', '2',
   'Fire walls divide a building into separate fire areas; openings need fire doors.',
   'A fire wall is built to stay standing even if the structure on one side collapses, and it usually extends above the roof. Openings in it are protected by fire doors. Curtain walls and veneer walls carry no structural or fire-separation role of this kind.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('A fire door held open by a fusible link will close automatically when:',
   'The building loses electric power',
   'Someone pulls a nearby alarm box',
   'Heat melts the fusible link',
   'The sprinkler system is shut off',
   'C', 'Building Construction', '15', '35', '1',
   'Fire doors must never be blocked or wedged open.',
   'Many fire doors are held open by a counterweight or spring released by a fusible link. When the link melts at its rated temperature, the door closes and helps contain fire and smoke. Blocking the door''s path defeats this protection.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('The concealed space between the top-floor ceiling and the roof of a building is commonly called the:',
   'Plenum chamber',
   'Crawl space',
   'Parapet',
   'Cockloft',
   'D', 'Building Construction', '16', '36', '1',
   'In row buildings a shared cockloft can carry fire across several occupancies.',
   'The cockloft is an open, concealed space above the top-floor ceiling. In row houses and strip stores it may run across several occupancies, so fire entering it can spread widely and unseen. Crews open ceilings to check the cockloft for fire extension.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('Gypsum wallboard provides fire resistance mainly because it:',
   'Is treated with a chemical that interrupts the flame chain reaction',
   'Has a foil face that reflects nearly all of the radiant heat back',
   'Contains chemically bound water that absorbs heat as it is released',
   'Is reinforced with steel fibers that keep it in place when heated',
   'C', 'Building Construction', '17', '37', '2',
   'Gypsum protects only until its bound water has been driven off.',
   'Gypsum holds water chemically within its structure. When heated, this water is slowly driven off as steam, absorbing heat and keeping the far side of the board cooler. Once the water is gone the board crumbles, so its protection is limited in time.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('A wall that extends above the roof line and is supported only at its base, making it prone to collapse, is called a:',
   'Parapet wall',
   'Load-bearing partition',
   'Fire partition',
   'Shear wall',
   'A', 'Building Construction', '18', '38', '2',
   'Stay out of the collapse zone below parapets, especially with heavy signs attached.',
   'Parapet walls rise above the roof and are unsupported at the top. Fire-weakened roofs, added signs and deteriorated mortar can make them fall without warning. Crews should stay out of the collapse zone below parapets and avoid using them as anchor points.',
   'R', '', '', '', '', '', '', '', '', '', '');

-- Protective Equipment and SCBA
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('Structural firefighting coats and trousers are made of which three layers?',
   'Nylon shell, cotton lining and foam pad',
   'Outer shell, moisture barrier and thermal barrier',
   'Outer shell, reflective foil and rubber lining',
   'Leather shell, wool lining and plastic barrier',
   'B', 'Protective Equipment and SCBA', '1', '39', '1',
   'Each layer must be in place for the garment to protect as designed.',
   'The outer shell resists flame, abrasion and cuts. The moisture barrier keeps water and many liquids away from the body, and the thermal barrier insulates against heat. All three layers must be present and intact; a garment worn without its liner offers little protection.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('A personal alert safety system (PASS) device sounds a full alarm when the wearer:',
   'Breathes faster than a preset rate for one minute',
   'Has been motionless for about 30 seconds',
   'Enters an area hotter than about 100 degrees F',
   'Has used half of the air in the SCBA cylinder',
   'B', 'Protective Equipment and SCBA', '2', '40', '1',
   'Turn the PASS on before entering the hazard area; many SCBA arm it automatically when the cylinder valve opens.',
   'A PASS device monitors motion. It gives a pre-alert after a short period without movement and a loud full alarm after about 30 seconds, helping others locate a firefighter who may be unconscious or trapped. It can also be activated manually.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('A positive-pressure SCBA keeps the pressure inside the facepiece slightly above the outside pressure so that:',
   'Any leak in the seal flows outward instead of letting contaminants in',
   'The cylinder lasts about twice as long as its rated service time',
   'The wearer no longer needs a proper seal between face and facepiece',
   'Exhaled air can be cleaned and returned to the cylinder for reuse',
   'A', 'Protective Equipment and SCBA', '3', '41', '1',
   'Positive pressure: leaks blow out, not in, but still waste air.',
   'Open-circuit, positive-pressure SCBA is the standard for structural firefighting. Because the facepiece pressure stays above the surrounding pressure, small leaks blow outward. A good seal still matters, however, because leaks waste air and shorten working time.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('An atmosphere is generally considered oxygen-deficient when its oxygen concentration falls below:',
   '10 percent',
   '19.5 percent',
   '21 percent',
   '25 percent',
   'B', 'Protective Equipment and SCBA', '4', '42', '1',
   'Oxygen below 19.5% is deficient; air is about 21%.',
   'Oxygen below 19.5 percent is considered deficient for respiratory protection purposes, and lower levels progressively impair judgment, coordination and consciousness. Fire consumes oxygen and produces toxic gases, so SCBA is required in these atmospheres.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('Current SCBA designs are generally required to activate the low-air alarm when cylinder pressure falls to:',
   'About 90 percent of full pressure, soon after entry',
   'About half of full pressure (50 percent)',
   'About 5 percent, just before the air runs out',
   'About one-third (33 percent) of full pressure',
   'D', 'Protective Equipment and SCBA', '5', '43', '2',
   'Older units may alarm at 25 percent; know your equipment.',
   'Newer SCBA sound the end-of-service-time alarm at about 33 percent of cylinder pressure, while older units used 25 percent. The alarm signals that the reserve is being used: air management means leaving the hazard area before it activates, not when it sounds.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('According to good air-management practice, a firefighter should plan to exit the hazardous atmosphere:',
   'As soon as the low-air alarm sounds, since that is the signal to leave',
   'When the regulator begins to restrict breathing near the end of the air',
   'Before the low-air alarm activates, keeping the reserve for emergencies',
   'When the crew has used half of the rated service time of the cylinder',
   'C', 'Protective Equipment and SCBA', '6', '44', '1',
   'Know your point of no return: exit time depends on distance, not just gauge reading.',
   'The air below the low-air alarm is an emergency reserve. Because getting out can take longer than getting in, especially in large or complex buildings, firefighters check their gauges often and leave with enough air to handle delays.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('A 30-minute rated SCBA cylinder, used by a firefighter doing heavy work, will typically:',
   'Last at least 45 minutes',
   'Last exactly 30 minutes',
   'Last considerably less than 30 minutes',
   'Last longer the harder the firefighter works',
   'C', 'Protective Equipment and SCBA', '7', '45', '1',
   'The rating is a test-bench figure, not a promise.',
   'The rated duration is based on a standard breathing rate in a test. Hard work, stress, heat and poor fitness raise air consumption, so a cylinder often lasts far less than its rating. Firefighters must judge air by the gauge, not by the clock.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('During a daily SCBA check, the cylinder gauge and the regulator (remote) gauge should:',
   'Be checked separately; their readings are not meant to be compared',
   'Read zero on the remote gauge until the wearer takes a first breath',
   'Differ by at least 500 psi, since the regulator reduces pressure',
   'Read about the same, generally within about 100 psi of each other',
   'D', 'Protective Equipment and SCBA', '8', '46', '2',
   'Big differences between gauges mean the unit needs service.',
   'Comparing the two gauges after opening the cylinder valve confirms that both are working and that air is reaching the regulator. A difference larger than the manufacturer allows, commonly about 100 psi, means the SCBA should be taken out of service and repaired.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('Why is the protective hood pulled into place only after the SCBA facepiece has been donned and sealed?',
   'The regulator cannot be connected while the hood is raised',
   'Heat trapped by the hood would fog the facepiece lens',
   'The hood blocks the sound of the PASS device if worn first',
   'Hood material caught under the facepiece could break the seal',
   'D', 'Protective Equipment and SCBA', '9', '47', '1',
   'Facepiece first, then hood, then helmet.',
   'The facepiece must seal directly against the skin. If the hood is already up, fabric can get trapped under the seal and let contaminants in or waste air. The hood is pulled up afterward so that it covers the straps and edges of the facepiece and leaves no exposed skin.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('Facial hair is not permitted where it passes between the SCBA facepiece seal and the skin because it:',
   'Interferes with radio reception',
   'Prevents a proper seal',
   'Causes the lens to fog',
   'Increases the weight of the facepiece',
   'B', 'Protective Equipment and SCBA', '10', '48', '1',
   '',
   'Beards, sideburns or stubble under the sealing surface keep the facepiece from sealing on the skin. Even with positive pressure this wastes air and can allow contaminants to enter. Fit testing confirms that the facepiece seals properly.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('If the SCBA regulator malfunctions and does not deliver enough air, the wearer should generally:',
   'Open the emergency bypass valve and exit the hazardous area',
   'Close the cylinder valve, then reopen it slowly to reset the regulator',
   'Disconnect the low-pressure hose and breathe from the cylinder valve',
   'Remove the facepiece and breathe the air close to the floor',
   'A', 'Protective Equipment and SCBA', '11', '49', '2',
   'The bypass valve is usually colored red.',
   'The bypass valve sends air around a failed regulator directly to the facepiece. It uses air much faster than normal, so the firefighter opens it only as needed, notifies the crew and exits. Removing the facepiece in a fire atmosphere can be fatal.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('Which cylinder pressure is common for high-pressure SCBA cylinders in the fire service?',
   '450 psi',
   '1,000 psi',
   '4,500 psi',
   '10,000 psi',
   'C', 'Protective Equipment and SCBA', '12', '50', '2',
   'Older, lower-pressure units commonly used 2,216 psi cylinders.',
   'Many fire departments use high-pressure cylinders filled to about 4,500 psi, which hold more air in a smaller package than older 2,216 psi cylinders. Whatever the pressure, cylinders are handled carefully and never refilled beyond their rated pressure.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('Fully wrapped composite SCBA cylinders of the kind widely used today generally must be hydrostatically tested:',
   'Every month',
   'Every five years',
   'Only when they are damaged',
   'Every year',
   'B', 'Protective Equipment and SCBA', '13', '51', '2',
   'Composite cylinders also have a limited service life, commonly 15 years.',
   'Hydrostatic testing checks that a cylinder can still safely hold its rated pressure. The test date is stamped or labeled on the cylinder. A cylinder that is out of test, damaged or past its service life must not be filled.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('What is the main purpose of the moisture barrier in turnout gear?',
   'To make the garment fully resistant to flame contact',
   'To reflect radiant heat away from the body',
   'To keep water and many liquids from reaching the skin',
   'To stop sharp objects from penetrating the coat',
   'C', 'Protective Equipment and SCBA', '14', '52', '1',
   'Shell resists flame and abrasion, moisture barrier blocks liquids, thermal barrier insulates.',
   'The moisture barrier sits between the outer shell and the thermal liner. It keeps water, many chemicals and bloodborne pathogens from passing through, while allowing some body moisture to escape. Wet gear conducts heat faster, which can cause steam burns.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('After a fire, turnout gear contaminated with smoke and soot should be:',
   'Given gross decontamination at the scene and cleaned as the manufacturer directs',
   'Taken home and washed with ordinary household laundry to remove the odor',
   'Hung to dry in the station living quarters so that the moisture evaporates',
   'Left uncleaned until the next inspection, since soot adds heat protection',
   'A', 'Protective Equipment and SCBA', '15', '53', '1',
   'Soot and combustion products can be absorbed through the skin.',
   'Smoke residue contains cancer-causing chemicals that can be absorbed through the skin and can off-gas from gear. Gross decontamination at the scene, bagging dirty gear, and proper cleaning in designated equipment reduce exposure for firefighters and their families.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('Which of the following is a limitation of open-circuit SCBA?',
   'The working time is limited by the air in the cylinder',
   'It provides no protection for the eyes or face',
   'It cannot be used in dense smoke or high heat',
   'It recycles exhaled carbon dioxide back to the wearer',
   'A', 'Protective Equipment and SCBA', '16', '54', '2',
   'Limitations: limited air, weight, reduced vision and mobility, added strain on the wearer.',
   'Open-circuit SCBA releases exhaled air to the atmosphere, so its working time is limited by the air stored in the cylinder. Other limitations include weight, reduced vision and mobility, and the extra strain placed on the wearer. Closed-circuit units recycle air and are used mainly for long-duration work.',
   'R', '', '', '', '', '', '', '', '', '', '');

-- Fire Extinguishers
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('Class A fires involve:',
   'Flammable liquids such as gasoline and solvents',
   'Energized electrical wiring and equipment',
   'Ordinary combustibles such as wood, paper and cloth',
   'Combustible metals such as magnesium and sodium',
   'C', 'Fire Extinguishers', '1', '55', '1',
   'Class A symbol: green triangle.',
   'Class A fuels are ordinary solid combustibles that leave an ash. Water, which cools the fuel, is the most common agent for Class A fires. The letter A is often shown in a green triangle.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('Class B fires involve:',
   'Energized electrical equipment and wiring',
   'Ordinary combustibles such as wood and paper',
   'Flammable and combustible liquids and gases',
   'Combustible metals such as magnesium',
   'C', 'Fire Extinguishers', '2', '56', '1',
   'Class B symbol: red square.',
   'Class B fires burn in the vapors of flammable or combustible liquids such as gasoline, oils and solvents, or in flammable gases. They are extinguished mainly by smothering or by interrupting the chain reaction, for example with foam, carbon dioxide or dry chemical.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('A Class C fire is one that involves:',
   'Energized electrical equipment',
   'Combustible metal shavings',
   'Wood, paper and cloth furnishings',
   'Cooking oils and fats in fryers',
   'A', 'Fire Extinguishers', '3', '57', '1',
   'Class C symbol: blue circle. Use a nonconductive agent.',
   'The hazard in a Class C fire is the electrical energy. A nonconductive agent such as carbon dioxide or dry chemical must be used. Once the power is shut off, the fire is treated according to the fuel that is burning, usually Class A or B.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('Magnesium, titanium and sodium fires are classified as:',
   'Class B',
   'Class K',
   'Class A',
   'Class D',
   'D', 'Fire Extinguishers', '4', '58', '1',
   'Class D symbol: yellow star.',
   'Combustible metals burn at very high temperatures and may react violently with water. They are fought with special Class D dry powder agents, which are applied gently to cover the burning metal and exclude air.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('Fires in cooking oils and fats in commercial kitchen appliances are classified as:',
   'Class A',
   'Class K',
   'Class D',
   'Class C',
   'B', 'Fire Extinguishers', '5', '59', '1',
   'Class K fires are fought with wet chemical agents.',
   'Modern cooking oils burn at high temperatures and can reignite easily. Wet chemical agents react with the hot oil to form a soapy foam layer (saponification) that smothers the fire and helps cool the oil.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('In the PASS method of operating a portable extinguisher, the letters stand for:',
   'Point, Adjust, Squeeze, Spray',
   'Pull, Activate, Spray, Sweep',
   'Pull, Aim, Squeeze, Sweep',
   'Push, Activate, Spray, Stop',
   'C', 'Fire Extinguishers', '6', '60', '1',
   'Pull, Aim, Squeeze, Sweep.',
   'Pull the pin, Aim the nozzle at the base of the fire, Squeeze the handle, and Sweep from side to side across the base of the fire. Approach with the wind at your back and an escape route behind you.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('When using a portable extinguisher on a fire, the discharge should be aimed:',
   'At the base of the fire',
   'At the top of the flames',
   'Into the air above the fire',
   'At the smoke layer near the ceiling',
   'A', 'Fire Extinguishers', '7', '61', '1',
   'Aim low, at the base of the fire, and sweep across it.',
   'The fuel and the burning vapors close to it are at the base of the fire. Aiming there puts the agent where it can cool the fuel, smother it or break the chain reaction. Agent aimed at the flames or smoke is largely wasted.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('On a portable extinguisher, a rating of 2-A indicates it is equivalent in Class A effectiveness to about:',
   '2 pounds of dry chemical',
   '2 square feet of burning liquid',
   '2.5 gallons of water',
   '20 gallons of water',
   'C', 'Fire Extinguishers', '8', '62', '2',
   'Each 1-A unit equals about 1.25 gallons of water.',
   'Class A ratings compare an extinguisher with a quantity of water: each unit of A rating is equivalent to about 1.25 gallons. A common 2.5-gallon stored-pressure water extinguisher therefore carries a 2-A rating.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('The number in a Class B rating, such as 10-B, indicates:',
   'The maximum horizontal range of the discharge stream in feet',
   'The approximate square feet of liquid fire a non-expert could put out',
   'The weight in pounds of the extinguishing agent in the shell',
   'The number of seconds the extinguisher discharges continuously',
   'B', 'Fire Extinguishers', '9', '63', '2',
   'Class B numeral = approximate square feet of liquid fire for a non-expert operator.',
   'The numerical Class B rating is based on the approximate area, in square feet, of a deep-layer flammable liquid fire that a non-expert operator can be expected to extinguish. A higher number means a more effective extinguisher on liquid fires.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('Why does a Class C rating on an extinguisher have no number?',
   'Class C extinguishers are rated by agent weight instead',
   'Electrical fires are always too small to need a number',
   'Every extinguisher is automatically rated for Class C',
   'It only shows that the agent does not conduct electricity',
   'D', 'Fire Extinguishers', '10', '64', '2',
   'Class C = nonconductive agent; no numeral.',
   'The Class C rating simply confirms that the agent is nonconductive and safe to use on energized equipment. The size of an electrical fire the extinguisher can handle depends on the fuel that is burning, which is reflected in its A or B rating.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('A stored-pressure water extinguisher should NOT be used on:',
   'Energized electrical equipment',
   'Burning cloth or upholstery',
   'Smoldering wood and paper',
   'A wastebasket fire in an office',
   'A', 'Fire Extinguishers', '11', '65', '1',
   'Water extinguishers: Class A only.',
   'Water conducts electricity, so a water stream on energized equipment can shock the operator. Water extinguishers are intended for Class A fires. They can also spread burning flammable liquids, so they are not used on Class B fires either.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('Multipurpose dry chemical extinguishers rated A:B:C usually contain:',
   'Sodium chloride',
   'Pure water with a wetting agent',
   'Potassium acetate',
   'Monoammonium phosphate',
   'D', 'Fire Extinguishers', '12', '66', '2',
   'Monoammonium phosphate residue is corrosive; clean it up afterward.',
   'Monoammonium phosphate melts and sticks to burning Class A surfaces and also interrupts the chain reaction in flaming liquids and gases. Its residue is corrosive and can damage electronics, so it should be cleaned up after use.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('Which statement about carbon dioxide extinguishers is correct?',
   'They conduct electricity and must not be used on energized equipment',
   'They leave no residue but have a short reach and are affected by wind',
   'They form a foam blanket that keeps vapors from escaping from liquids',
   'They are the best choice for deep-seated fires in baled paper or cotton',
   'B', 'Fire Extinguishers', '13', '67', '1',
   'The discharge horn becomes extremely cold; hold it by the handle.',
   'Carbon dioxide smothers the fire by displacing oxygen and leaves no residue, which makes it useful on electrical equipment. Its discharge is a gas that disperses quickly, so its range is short and it works poorly outdoors or on deep-seated fires that can rekindle.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('During a monthly inspection of a portable extinguisher, which should be checked?',
   'That the gauge is in the operable range and the pin and tamper seal are intact',
   'That the discharge hose has been removed and stored to prevent cracking',
   'That it is locked inside a cabinet so the public cannot tamper with it',
   'That it has been briefly discharged to confirm the agent still flows freely',
   'A', 'Fire Extinguishers', '14', '68', '1',
   'Also check accessibility, physical damage, the label and the inspection tag.',
   'A quick visual inspection confirms the extinguisher is in its place, unobstructed, charged, undamaged and ready for use. Discharging it to test it would leave it partly empty, and locking it away would make it unavailable in an emergency.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('Class D extinguishing agents are applied gently to burning metal because:',
   'A slow discharge saves agent in case the metal reignites later on',
   'The powder must cover the metal without scattering the burning material',
   'The powder is itself flammable if it is discharged with too much force',
   'Gentle application creates steam, which is what smothers the metal',
   'B', 'Fire Extinguishers', '15', '69', '2',
   'Water can react violently with burning metals.',
   'Class D dry powders work by forming a crust over the metal that excludes air and absorbs heat. A forceful stream could scatter burning particles and spread the fire. Large amounts of water, by contrast, may cause a violent reaction or a steam explosion.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('Wet chemical agent is especially effective on Class K fires because it:',
   'Conducts heat out of the oil and into the metal walls of the appliance',
   'Is a dry powder that melts onto the grease and seals it from the air',
   'Releases carbon dioxide gas that displaces the oxygen above the cooking oil',
   'Reacts with hot cooking oil to form a soapy layer that smothers and cools it',
   'D', 'Fire Extinguishers', '16', '70', '2',
   'The reaction with fats is called saponification.',
   'When the wet chemical agent meets hot fat it produces a soap-like foam that blankets the surface and keeps vapors in, while the liquid portion helps cool the oil. Cooling is important because hot oil can reignite if only smothered.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('Before using a portable extinguisher on a fire, the operator should first make sure that:',
   'The fire is small enough that it can be fought from inside the smoke layer',
   'The building''s sprinkler system has been shut off to protect the contents',
   'The extinguisher suits the class of fire and an escape route is available',
   'All windows in the area are opened to clear the smoke before approaching',
   'C', 'Fire Extinguishers', '17', '71', '1',
   'Right class, upwind approach, exit behind you.',
   'Using the wrong agent can be ineffective or dangerous, for example water on an electrical or grease fire. The operator should also keep an exit behind them, approach from upwind where possible, and back away from the fire once it is out while watching for rekindle.',
   'R', '', '', '', '', '', '', '', '', '', '');

-- Fire Hose and Streams
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('Large-diameter hose (LDH) is generally defined as hose with a diameter of:',
   '1 3/4 inches or larger',
   '2 1/2 inches or larger',
   '3 1/2 inches or larger',
   '6 inches or larger',
   'C', 'Fire Hose and Streams', '1', '72', '1',
   'Common LDH sizes are 4 inch and 5 inch.',
   'Large-diameter hose is used as supply line because its size greatly reduces friction loss, allowing large volumes to be moved over long distances. Common sizes are 4 and 5 inches. Attack lines are usually 1 1/2, 1 3/4 or 2 1/2 inches.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('On a threaded hose coupling, the nozzle or next length of hose attaches to the male coupling, and water therefore flows:',
   'From the female coupling toward the male coupling',
   'In either direction, depending on the pump',
   'From the male coupling toward the female coupling',
   'Only through couplings with Storz connections',
   'A', 'Fire Hose and Streams', '2', '73', '1',
   'Male end points toward the nozzle; female end toward the water source.',
   'A hoseline is laid with female couplings toward the water source and male couplings toward the nozzle. A firefighter who feels a coupling in smoke can use this to tell which way leads back to the engine and the exit.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('The Higbee indicator on a threaded coupling shows:',
   'The date of the hose''s most recent service test',
   'The maximum service pressure of the hose length',
   'The direction water should flow through the length',
   'Where the start of the thread is, to help align couplings',
   'D', 'Fire Hose and Streams', '3', '74', '2',
   'Line up the Higbee indicators to avoid cross-threading.',
   'The Higbee cut is a special cut at the beginning of the thread that helps prevent cross-threading. A notch or groove on a coupling lug marks its position. Lining up the indicators on male and female couplings helps them thread together quickly and correctly.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('A Storz coupling differs from a threaded coupling in that:',
   'Both halves are identical, with no male or female end',
   'It must be tightened with a spanner for several turns',
   'It has a male end only, so it needs a double female',
   'It is used only on small-diameter booster hose lines',
   'A', 'Fire Hose and Streams', '4', '75', '1',
   'Storz couplings are common on large-diameter hose.',
   'A Storz coupling is sexless: the two halves are identical and connect with a quarter turn, using lugs and a locking mechanism. This makes LDH quick to connect and avoids having to lay hose in a particular direction.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('Which supply hose load is the easiest to load and is well suited to large-diameter hose?',
   'Horseshoe load',
   'Flat load',
   'Accordion load',
   'Donut roll',
   'B', 'Fire Hose and Streams', '5', '76', '1',
   'Common hose loads: flat, accordion, horseshoe.',
   'In the flat load hose is laid flat in the bed, one layer on top of another. It is simple to load, pays out well and puts fewer sharp bends in the hose. Because LDH would be awkward in an accordion or horseshoe arrangement, it is normally flat loaded.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('When making a straight roll of hose, the male coupling ends up in the center of the roll because:',
   'The male coupling is heavier and keeps the roll from tipping over',
   'The roll unwinds from the center, where the nozzle is attached',
   'Hose is always stored with the male coupling inside the roll',
   'Rolling starts at the male end, protecting its exposed threads',
   'D', 'Fire Hose and Streams', '6', '77', '1',
   'Straight roll: start at the male end so its threads are protected inside.',
   'The exposed threads of a male coupling are easily damaged. Starting a straight roll at the male end places it inside the roll, where the hose protects it. The female coupling, whose threads are inside the swivel, is left on the outside.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('Mildew and mold that weaken the jacket of woven hose are examples of which type of hose damage?',
   'Organic damage',
   'Chemical damage',
   'Mechanical damage',
   'Thermal damage',
   'A', 'Fire Hose and Streams', '7', '78', '1',
   'Types of hose damage: mechanical, thermal, organic, chemical.',
   'Organic damage is caused by mildew and mold growing on hose that is stored wet, especially hose with cotton or other natural fibers. Drying hose thoroughly before loading or storage and rotating stored hose help prevent it.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('In-service fire hose is generally service tested:',
   'Only when it is new, before it is first placed in service',
   'Only after a length has burst during an incident',
   'Every five years, or sooner if the jacket looks worn',
   'At least annually, and after repair or suspected damage',
   'D', 'Fire Hose and Streams', '8', '79', '2',
   'Test hose at least once a year and after repair or suspected damage.',
   'Service testing checks that hose still holds pressure without leaks or coupling slippage. It is done at least once a year and whenever the hose has been repaired or may have been damaged, such as after being run over by a vehicle.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('What is the typical operating nozzle pressure for a handline smooth-bore nozzle?',
   '25 psi',
   '50 psi',
   '100 psi',
   '150 psi',
   'B', 'Fire Hose and Streams', '9', '80', '1',
   'Smooth bore handline 50 psi; smooth bore master stream 80 psi; standard fog 100 psi.',
   'Smooth-bore handline nozzles are designed to operate at about 50 psi, which gives good reach with manageable nozzle reaction. Higher pressure adds reaction and breaks up the stream without much benefit.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('A standard (non low-pressure) fog nozzle is designed to operate at a nozzle pressure of:',
   '50 psi',
   '80 psi',
   '100 psi',
   '200 psi',
   'C', 'Fire Hose and Streams', '10', '81', '1',
   'Some low-pressure fog nozzles are designed for 50 or 75 psi.',
   'Most conventional fog nozzles are rated at 100 psi. Operating them at a lower pressure gives less flow and a poorer stream. Some departments use low-pressure fog nozzles designed to deliver their rated flow at a lower pressure, which reduces nozzle reaction.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('The typical nozzle pressure for a smooth-bore master stream nozzle is:',
   '40 psi',
   '50 psi',
   '80 psi',
   '150 psi',
   'C', 'Fire Hose and Streams', '11', '82', '2',
   'Smooth bore: 50 psi handline, 80 psi master stream.',
   'Smooth-bore master stream devices are generally operated at about 80 psi. The higher pressure, compared with handlines, gives the large stream the reach and penetration needed for defensive operations.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('Using the formula GPM = 29.7 x d squared x the square root of nozzle pressure, a 1-inch smooth-bore tip at 50 psi flows approximately:',
   '50 gpm',
   '150 gpm',
   '210 gpm',
   '300 gpm',
   'C', 'Fire Hose and Streams', '12', '83', '2',
   'A 7/8-inch tip at 50 psi flows about 160 gpm.',
   'With d = 1 inch and a nozzle pressure of 50 psi, the square root of 50 is about 7.07. So 29.7 x 1 x 7.07 gives about 210 gallons per minute. The same formula shows why a smaller tip at the same pressure flows less.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('The force that pushes back against a firefighter holding a flowing nozzle is called:',
   'Nozzle reaction',
   'Back pressure',
   'Water hammer',
   'Friction loss',
   'A', 'Fire Hose and Streams', '13', '84', '1',
   'Nozzle reaction rises with flow and pressure.',
   'As water leaves the nozzle, an equal and opposite force pushes back on the nozzle and hose. Nozzle reaction increases with flow and pressure. Proper body position, team support and controlled opening of the nozzle help handle it.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('Why should nozzles, valves and hydrants be opened and closed slowly?',
   'To reduce the friction loss in the hoselines that are flowing',
   'To prevent water hammer, a pressure surge that can cause damage',
   'To keep the hose from kinking as it fills with water',
   'To increase the nozzle reaction felt by the nozzle operator',
   'B', 'Fire Hose and Streams', '14', '85', '1',
   'Open and close slowly to prevent water hammer.',
   'Stopping a moving column of water suddenly creates a pressure surge called water hammer. The surge can burst hose, damage couplings, pumps and water mains, and injure firefighters. Slow, smooth operation of controls prevents it.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('The type of stream produced by a fog nozzle set to its narrowest pattern is a:',
   'Broken stream',
   'Straight stream',
   'Solid stream',
   'Wide fog pattern',
   'B', 'Fire Hose and Streams', '15', '86', '1',
   'A solid stream comes only from a smooth-bore tip.',
   'A straight stream is a compact pattern produced by an adjustable fog nozzle. It resembles a solid stream, but it is formed around a baffle and contains more air. A true solid stream is produced by a smooth-bore nozzle.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('Compared with a fog stream, a solid stream generally has the advantage of:',
   'A wider protective pattern for shielding firefighters from heat',
   'More steam production, which smothers the fire more quickly',
   'Greater heat absorption for each gallon of water that is applied',
   'Greater reach and penetration, with less disruption of the thermal layer',
   'D', 'Fire Hose and Streams', '16', '87', '2',
   'Solid: reach and penetration. Fog: heat absorption and protection.',
   'A solid stream holds together over a longer distance and can reach deep into a burning area. It moves less air and produces less steam than fog, so it disturbs the thermal layer less. Fog streams, with their small droplets, absorb heat faster but have shorter reach.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('A hose appliance that divides one hoseline into two or more lines is a:',
   'Double female adapter',
   'Wye',
   'Reducer',
   'Siamese',
   'B', 'Fire Hose and Streams', '17', '88', '1',
   'Wye divides; siamese combines.',
   'A wye has one inlet and two or more outlets, often with gate valves (a gated wye). It lets one supply line feed several attack lines. A siamese does the opposite, combining two or more lines into one.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('Which tool is used to stop the flow of water in a charged hoseline without shutting down the pump?',
   'Hose clamp',
   'Rope hose tool',
   'Spanner wrench',
   'Hydrant wrench',
   'A', 'Fire Hose and Streams', '18', '89', '1',
   'Apply the hose clamp away from couplings and release it slowly.',
   'A hose clamp squeezes the hose closed so that a burst length can be replaced or a line extended. It should be applied at a safe distance from the coupling and opened slowly to avoid water hammer.',
   'R', '', '', '', '', '', '', '', '', '', '');

-- Water Supply
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('A dry-barrel hydrant is designed for climates where freezing is a concern because:',
   'Its barrel is filled with an antifreeze solution between uses',
   'Each outlet has its own valve, so water stays only in the outlets',
   'Its main valve is below the frost line and the barrel drains when closed',
   'Its valve is mounted in the bonnet, above the reach of the ground frost',
   'C', 'Water Supply', '1', '90', '1',
   'Dry barrel: one main valve operated from the top nut; barrel drains when closed.',
   'In a dry-barrel hydrant the main valve sits at the base, below the frost line, and a drain opens when it is shut so that no water remains in the barrel to freeze. It is operated from the stem nut on top of the hydrant.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('A wet-barrel hydrant differs from a dry-barrel hydrant in that:',
   'It drains automatically through a valve at its base when it is closed',
   'It is operated from a single stem nut on top of the hydrant',
   'It is used only for drafting from ponds and other static sources',
   'It is full of water at all times and each outlet has its own valve',
   'D', 'Water Supply', '2', '91', '1',
   'Wet barrel: water in the barrel at all times; a valve for each outlet.',
   'Wet-barrel hydrants are used where freezing is not a problem. Water stays in the barrel, and each outlet is controlled by its own valve, so one line can be connected while another is already flowing.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('Why should a dry-barrel hydrant be opened fully rather than left partly open?',
   'Opening it fully keeps the barrel drained so that it cannot freeze while in use',
   'When partly open, the drain may be open too, eroding soil around the hydrant',
   'A fully open hydrant uses less water, leaving more for other hydrants on the main',
   'A partly open hydrant cannot supply any water to a pumper through the steamer',
   'B', 'Water Supply', '3', '92', '2',
   'Open dry-barrel hydrants fully, and close them fully.',
   'The drain of a dry-barrel hydrant is designed to close once the main valve is fully open. If the hydrant is left partly open, water can flow out of the drain under pressure and wash away the soil around the base, undermining the hydrant.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('The pressure in a water system when no water is flowing is called:',
   'Flow pressure',
   'Friction loss',
   'Static pressure',
   'Residual pressure',
   'C', 'Water Supply', '4', '93', '1',
   'Static = no flow; residual = while flowing; flow pressure = at the opening.',
   'Static pressure is stored potential energy, measured when water is not moving. As soon as water begins to flow, some pressure is used to overcome friction, and the reading drops to the residual pressure.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('The pressure remaining in a water main while water is flowing from a hydrant is called:',
   'Residual pressure',
   'Elevation pressure',
   'Normal operating pressure',
   'Static pressure',
   'A', 'Water Supply', '5', '94', '2',
   'Many departments try to keep residual pressure in the main from falling below about 20 psi.',
   'Residual pressure shows how much more water the system can supply. Comparing static and residual readings during a flow test allows the available flow to be estimated. Letting it drop too low can damage the system or draw contaminants into it.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('Which instrument is used to measure the flow (velocity) pressure of water discharging from an open hydrant outlet?',
   'Barometer',
   'Compound gauge',
   'Hydrometer',
   'Pitot tube and gauge',
   'D', 'Water Supply', '6', '95', '2',
   'The pitot blade goes in the center of the stream, about half the outlet''s diameter away.',
   'A pitot tube is held in the center of the stream, a short distance from the outlet, and its gauge reads the velocity pressure. With the outlet size, this reading is used to calculate the flow in gallons per minute during hydrant flow tests.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('Under a common color-coding system for hydrant bonnets and caps, a light blue bonnet indicates a hydrant that flows:',
   'Less than 500 gpm',
   '500 to 999 gpm',
   '1,000 to 1,499 gpm',
   '1,500 gpm or more',
   'D', 'Water Supply', '7', '96', '1',
   'Light blue 1,500+; green 1,000-1,499; orange 500-999; red under 500.',
   'Hydrant tops are often painted to show their flow capacity at a set residual pressure. Light blue indicates the highest class, green the next, orange a moderate flow, and red the lowest flow. Local practices can differ, so firefighters should learn their own system.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('Under the same common color-coding system, a hydrant with a red bonnet indicates a flow of:',
   'Less than 500 gpm',
   '500 to 999 gpm',
   '1,000 to 1,499 gpm',
   '1,500 gpm or more',
   'A', 'Water Supply', '8', '97', '2',
   'Learn your own jurisdiction''s hydrant markings.',
   'A red bonnet or cap marks the lowest class of hydrant, flowing less than 500 gallons per minute. Such a hydrant may not support a large fire attack, so additional hydrants or other water sources may be needed.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('If the flow through a hoseline stays the same and the length of the hose is doubled, the friction loss will:',
   'Be cut in half',
   'Increase about four times',
   'Approximately double',
   'Stay the same',
   'C', 'Water Supply', '9', '98', '2',
   'Friction loss varies directly with hose length.',
   'Friction loss is proportional to the length of hose when the flow and diameter stay the same. Two hundred feet of a given hose at a given flow has about twice the friction loss of one hundred feet.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('If the flow through the same length and size of hose is doubled, the friction loss will:',
   'Stay about the same',
   'Increase about four times',
   'Approximately double',
   'Decrease by about half',
   'B', 'Water Supply', '10', '99', '2',
   'Friction loss varies with the square of the flow.',
   'Friction loss increases roughly with the square of the flow. Doubling the flow therefore multiplies friction loss by about four. This is why high flows are moved through larger hose, which has much lower friction loss.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('A common fireground rule of thumb allows approximately how much pressure for each floor of elevation above the pump?',
   '1 psi per floor',
   '5 psi per floor',
   '15 psi per floor',
   '50 psi per floor',
   'B', 'Water Supply', '11', '100', '2',
   'A column of water exerts about 0.434 psi per foot of height.',
   'Raising water takes pressure: about 0.434 psi per foot, often rounded to 0.5 psi per foot. For a typical floor height, this works out to about 5 psi per floor above the first. Water flowing downhill gains pressure in the same way.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('A pond, lake, swimming pool or cistern used to supply water to a pumper is called a:',
   'Elevated storage tank',
   'Pressurized main',
   'Municipal water system',
   'Static water source',
   'D', 'Water Supply', '12', '101', '1',
   'Static sources are used by drafting.',
   'A static water source holds water that is not under pressure. The pumper takes water from it by drafting. Firefighters should know the static sources in their area, especially where hydrants are scarce.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('A pipe permanently installed into a pond or stream, with a connection for a pumper''s hard suction hose, is a:',
   'Wet-barrel hydrant',
   'Standpipe',
   'Dry hydrant',
   'Fire department connection',
   'C', 'Water Supply', '13', '102', '1',
   'Dry hydrants speed up drafting from static sources.',
   'A dry hydrant gives a pumper quick, reliable access to a static water source for drafting. It saves time because crews do not have to place suction hose directly into the water, and it can reach water below ice or away from the bank.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('When a pumper drafts water from a static source, what actually forces the water up into the pump?',
   'Gravity acting on the water in the hose',
   'Suction strong enough to pull water upward',
   'The pump''s discharge pressure pushing back',
   'Atmospheric pressure on the water surface',
   'D', 'Water Supply', '14', '103', '2',
   'Atmospheric pressure at sea level is about 14.7 psi.',
   'The pump lowers the pressure inside the intake and suction hose. Atmospheric pressure on the water surface, which is greater, pushes water up into the pump. Because of this, the height water can be lifted is limited and decreases at higher altitudes.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('Laying supply hose from the water source toward the fire is called a:',
   'Relay from the fire',
   'Forward lay',
   'Reverse lay',
   'Split lay',
   'B', 'Water Supply', '15', '104', '1',
   'Forward lay: hydrant to fire. Reverse lay: fire to hydrant.',
   'In a forward lay the pumper stops at the hydrant, a firefighter connects the supply hose, and the pumper lays hose to the fire. In a reverse lay the pumper goes to the fire first and then lays hose back to the water source.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('In rural areas without hydrants, moving water from a source to the fire scene with tankers (tenders) that dump into portable tanks is called a:',
   'Water shuttle operation',
   'Relay pumping operation',
   'Tandem pumping',
   'Forward lay',
   'A', 'Water Supply', '16', '105', '1',
   'Shuttle: fill site, travel, dump site into portable tanks.',
   'During a water shuttle, tankers fill at a water source, travel to the scene and dump into portable tanks, from which a pumper drafts. Keeping the cycle continuous requires enough tankers and well-organized fill and dump sites.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('In a water distribution system, a grid arrangement of mains is preferred because:',
   'It allows the smallest possible pipes to be used throughout',
   'It removes the need for any control valves in the system',
   'Each hydrant is fed by its own separate dead-end main',
   'A hydrant can be supplied from more than one direction',
   'D', 'Water Supply', '17', '106', '2',
   'Gridded mains feed hydrants from more than one direction.',
   'In a gridded system the mains are interconnected, so water reaches a hydrant from several directions. This gives better flow and allows a section of main to be shut down for repair without cutting off the area. Dead-end mains supply water from one direction only.',
   'R', '', '', '', '', '', '', '', '', '', '');

-- Ground Ladders
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('The recommended climbing angle for a ground ladder is approximately:',
   '45 degrees',
   '60 degrees',
   '75 degrees',
   '90 degrees',
   'C', 'Ground Ladders', '1', '107', '1',
   '75 degrees gives the best balance of strength and stability.',
   'At about 75 degrees a ladder is stable, its load-carrying capacity is good, and it is comfortable to climb. A steeper ladder can tip backward, while a flatter one puts more bending stress on the beams and the butt may slip.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('For a ladder with a working length of 24 feet, the butt should be placed about how far from the building?',
   '3 feet',
   '6 feet',
   '12 feet',
   '24 feet',
   'B', 'Ground Ladders', '2', '108', '1',
   'Divide the working length by 4 (a 4-to-1 ratio).',
   'A practical way to reach the proper angle is to place the butt a distance from the building equal to one-quarter of the ladder''s working length. Twenty-four divided by four is six feet. Many ladders also carry an angle indicator label on the beam.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('The rope or cable used to raise and lower the fly section of an extension ladder is the:',
   'Halyard',
   'Tie rod',
   'Stop',
   'Guide',
   'A', 'Ground Ladders', '3', '109', '1',
   'Tie off the halyard after the pawls are locked.',
   'The halyard runs over a pulley and lets a firefighter raise the fly section from the ground. After the ladder is extended and the pawls are locked, the halyard is tied off to the rungs so that it is out of the way.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('The devices that lock the fly section of an extension ladder in place are called:',
   'Toggles',
   'Butt spurs',
   'Pawls',
   'Guides',
   'C', 'Ground Ladders', '4', '110', '1',
   'Always check that the pawls are seated before climbing.',
   'Pawls are hinged hooks on the fly section that catch over rungs of the section below. If the pawls are not properly seated, the fly can slide down under load. Firefighters check them visually before anyone climbs.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('Which ladder has folding hooks at its tip so that it can be secured over the ridge of a pitched roof?',
   'Extension ladder',
   'Roof ladder',
   'Combination ladder',
   'Folding ladder',
   'B', 'Ground Ladders', '5', '111', '1',
   'Roof ladders spread the firefighter''s weight on a pitched roof.',
   'A roof ladder is a straight ladder with hooks that fold out to grip the ridge. Laid on a pitched roof, it distributes the firefighter''s weight and gives a secure footing for ventilation work.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('Which ground ladder is narrow enough to be used to reach an attic through a small scuttle opening inside a building?',
   'Roof ladder',
   'Pole ladder',
   'Extension ladder',
   'Folding ladder',
   'D', 'Ground Ladders', '6', '112', '1',
   'Folding ladders are used mainly for attic scuttles.',
   'A folding ladder has rungs that fold so its beams close together, making it narrow and light enough to carry through hallways and set up in closets or small scuttle openings. It is used mainly for attic access.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('When a ground ladder is used to access a roof, its tip should generally extend:',
   'Fifteen feet or more above the roof edge for visibility',
   'One or two rungs below the roof edge, resting on the gutter',
   'Several rungs, commonly three to five, above the roof edge',
   'Even with the roof edge, so nothing sticks up to catch tools',
   'C', 'Ground Ladders', '7', '113', '1',
   'Extend several rungs above the roof edge for a handhold and visibility.',
   'Extending the ladder above the roof edge gives firefighters a handhold when stepping on and off and makes the ladder easy to find from the roof, including in smoke. It also gives a safe means of escape if conditions change.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('When a ladder is placed to rescue a victim from a window, the tip should generally be placed:',
   'Just below the windowsill',
   'Inside the window opening',
   'Beside the window on the upwind side',
   'Well above the top of the window',
   'A', 'Ground Ladders', '8', '114', '1',
   'Rescue: tip just below the sill.',
   'With the tip just below the sill, the whole window opening is clear for the victim and the rescuer, and the ladder does not block the escape route. A victim can be moved onto the ladder with the least difficulty.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('When a ground ladder is positioned to ventilate a window, the tip is generally placed:',
   'Beside the window on the upwind side, about even with its top',
   'Just below the windowsill, centered in front of the window',
   'Beside the window on the downwind side, at the sill level',
   'Centered on the window with the tip resting on the glass',
   'A', 'Ground Ladders', '9', '115', '2',
   'Ventilation: beside the window, upwind side, tip even with the top of the window.',
   'Placing the ladder beside the window on the windward side keeps the firefighter out of the smoke and heat that pour out once the glass is broken. From there the firefighter can reach and break the upper part of the window first.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('Firefighters should generally keep ladders at least how far from overhead electrical power lines?',
   '2 feet',
   '4 feet',
   '6 feet',
   '10 feet',
   'D', 'Ground Ladders', '10', '116', '1',
   'Look up before raising any ladder.',
   'Contact with a power line, or an electrical arc across a small gap, can be fatal. Before raising a ladder, firefighters check overhead for wires and other obstructions and keep the ladder at least about 10 feet away from power lines.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('Which statement about ladders and electrical hazards is correct?',
   'Only metal ladders conduct electricity, so others may touch power lines',
   'Wood and fiberglass ladders can also conduct electricity when wet or dirty',
   'Fiberglass ladders are fully insulated and safe to rest against wires',
   'A ladder is safe near power lines as long as its butt rests on pavement',
   'B', 'Ground Ladders', '11', '117', '2',
   'Keep every ladder clear of power lines, whatever it is made of.',
   'Metal ladders conduct electricity readily, but wood and fiberglass ladders can conduct too when they are wet, dirty or damaged. All ladders must be kept clear of power lines regardless of what they are made of.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('While heeling a ladder, a firefighter generally should not look up mainly because:',
   'Falling debris or tools could strike the face',
   'Tilting the head makes the ladder sway',
   'It blocks radio transmissions from the helmet',
   'Looking up causes the pawls to release',
   'A', 'Ground Ladders', '12', '118', '1',
   'Heel with eyes forward; keep the face protected from falling objects.',
   'A firefighter heeling a ladder grips the beams and keeps the ladder steady. Looking up at the climber exposes the face to falling glass, debris or dropped tools; the helmet and face protection work best when the head is kept level or down.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('A leg lock is used on a ladder to:',
   'Lock the fly section in place after the ladder has been raised',
   'Secure the firefighter so that both hands are free to work',
   'Anchor the butt so the ladder cannot slide away from the wall',
   'Keep the halyard from slipping while the fly is being extended',
   'B', 'Ground Ladders', '13', '119', '1',
   'Leg lock: one leg through the rungs, both hands free.',
   'In a leg lock the firefighter climbs to the working height, passes one leg between the rungs and hooks the foot back over a rung or beam. This holds the body against the ladder so both hands can be used, for example to handle a hoseline or a tool.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('A heat sensor label on a ground ladder that has changed color indicates that:',
   'The ladder was overheated and must be removed from service and tested',
   'The ladder is due for repainting to protect it from weather damage',
   'The ladder was recently cleaned with a solvent that affects the label',
   'The ladder may be used, but only for light loads such as one climber',
   'A', 'Ground Ladders', '14', '120', '2',
   'Heat sensor labels typically change color at around 300 degrees F.',
   'Heat can weaken ladder materials without visible damage. The label changes color when its temperature limit has been exceeded. The ladder must then be taken out of service and tested before it can be trusted again.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('Before raising a ground ladder, the firefighter in charge of the raise should:',
   'Remove the halyard so it cannot tangle in the raise',
   'Place the butt directly against the building''s wall',
   'Check overhead for wires and other obstructions',
   'Lock the fly section at its full extension first',
   'C', 'Ground Ladders', '15', '121', '1',
   'Look up before you raise.',
   'Overhead hazards such as power lines, tree branches and signs must be found before the ladder goes up. Once the ladder is raised and moving, it is too late. The firefighter at the butt usually calls the commands for the raise.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('The section of an extension ladder that remains on the ground and supports the other sections is the:',
   'Fly section',
   'Truss section',
   'Bed section',
   'Tip section',
   'C', 'Ground Ladders', '16', '122', '2',
   'Bed section on the ground; fly sections extend from it.',
   'The bed section is the widest and lowest section of an extension ladder; its butt rests on the ground. The fly sections slide within or along it when the ladder is extended with the halyard.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('Ground ladders are generally inspected:',
   'Once a year during the annual service test only',
   'Only after an accident or a fall from the ladder',
   'Only when the heat sensor label has changed color',
   'After every use and on a regular schedule, often monthly',
   'D', 'Ground Ladders', '17', '123', '2',
   'Inspect after every use and on a regular schedule.',
   'Regular visual inspection finds cracks, loose rungs, worn halyards, damaged pawls and other problems before they cause a failure. Ladders are also cleaned after use, and service tested periodically or whenever damage is suspected.',
   'R', '', '', '', '', '', '', '', '', '', '');

-- Forcible Entry
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('Before forcing a door, firefighters should first:',
   'Call for a hydraulic spreader to be brought',
   'Break the nearest window to look inside',
   'Remove the hinge pins on the outside',
   'Try the door to see whether it is unlocked',
   'D', 'Forcible Entry', '1', '124', '1',
   'Try before you pry.',
   'Many doors are not locked. Checking first saves time, tools and damage to the property. It is also important to check the door for heat and to control it, so that it can be closed again if fire conditions change.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('The Halligan tool is classified primarily as a:',
   'Pushing and pulling tool',
   'Prying tool',
   'Cutting tool',
   'Striking tool only',
   'B', 'Forcible Entry', '2', '125', '1',
   'Its parts are the adz, the pick and the fork (claw).',
   'The Halligan combines a fork, an adz and a pick on one shaft. It is used mainly for prying doors, windows and locks, but it can also be used for striking, breaching and many other tasks.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('The combination of a flat-head axe and a Halligan tool is commonly known as:',
   'The K-tool set',
   'The irons',
   'The hook set',
   'The rabbit tool',
   'B', 'Forcible Entry', '3', '126', '1',
   'Irons = flat-head axe + Halligan.',
   'A flat-head axe and a Halligan nest together and are carried as a set called the irons. One firefighter can drive the Halligan with the flat-head axe to force most common doors.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('Which of the following is a pushing and pulling tool used to open ceilings and check for fire extension?',
   'Sledgehammer',
   'Bolt cutter',
   'Pike pole',
   'Halligan tool',
   'C', 'Forcible Entry', '4', '127', '1',
   'Stand between the area being pulled and the exit when using a pike pole.',
   'A pike pole has a point and hook on a long handle. It is used to pull down ceilings, open walls and remove debris, letting firefighters check hidden spaces for fire. Firefighters should stand between the area being opened and the exit.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('A K-tool is used in forcible entry to:',
   'Pull the lock cylinder out of a door',
   'Cut through metal roll-up doors',
   'Spread a door away from its frame',
   'Cut hardened padlock shackles',
   'A', 'Forcible Entry', '5', '128', '2',
   'Through-the-lock entry causes less damage than forcing the door.',
   'The K-tool slides over the lock cylinder and digs into it. Driven and pried with a Halligan or similar tool, it pulls the cylinder out, after which a key tool operates the lock mechanism. This method causes less damage than forcing the door.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('Abrasive saw blades should not be stored where gasoline vapors can reach them because:',
   'The blades can ignite the vapors by themselves while in storage',
   'The vapors harden the blade so that it no longer cuts metal',
   'The vapors can weaken the bonding material, so the blade may fail',
   'Gasoline vapor rusts the steel core, making the blade wobble',
   'C', 'Forcible Entry', '6', '129', '2',
   'Inspect saw blades before use; store them away from fuel vapors.',
   'Composite abrasive blades are held together by a bonding material that hydrocarbon vapors can degrade. A weakened blade can shatter at high speed. Blades should be stored as the manufacturer directs and inspected before use.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('Wooden tool handles should be maintained by:',
   'Soaking them in water so the wood swells tight in the head',
   'Painting them brightly so they are easy to find in smoke',
   'Wrapping the whole handle in tape to protect it from cuts',
   'Sanding out splinters and applying a light coat of linseed oil',
   'D', 'Forcible Entry', '7', '130', '1',
   'Never paint wooden handles: paint hides cracks.',
   'Paint and heavy varnish can hide cracks and other defects in a handle. Sanding keeps handles smooth, and a light coat of linseed oil helps keep the wood from drying out and splitting. Damaged handles are replaced.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('Which type of glass breaks into many small, relatively harmless pieces and is commonly used in vehicle side windows?',
   'Plate glass',
   'Tempered glass',
   'Laminated glass',
   'Wired glass',
   'B', 'Forcible Entry', '8', '131', '1',
   'Tempered glass: side and rear vehicle windows, glass doors.',
   'Tempered glass is heat-treated so that when it breaks it shatters into small cubes rather than long, sharp shards. It is used in side and rear vehicle windows and in glass doors. Laminated windshields behave differently and must be cut.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('Laminated safety glass, used in vehicle windshields, differs from tempered glass in that it:',
   'Is heat-treated so that it cannot be broken or cut with hand tools',
   'Shatters into many small cubes when it is struck with a pointed tool',
   'Is a single sheet of plastic with wire mesh embedded for strength',
   'Has a plastic layer between sheets of glass and holds together when broken',
   'D', 'Forcible Entry', '9', '132', '1',
   'Laminated glass is cut, not shattered.',
   'The plastic inner layer holds the glass together when it cracks. To remove a laminated windshield, firefighters cut it with a glass saw or similar tool, controlling the glass dust produced.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('When carrying an axe, the firefighter should hold it so that:',
   'The blade is away from the body and the head is kept low',
   'The axe rests on the shoulder with the blade facing forward',
   'The blade faces inward, toward the firefighter''s own leg',
   'The axe hangs loosely by the end of the handle at the side',
   'A', 'Forcible Entry', '10', '133', '1',
   'Carry sharp edges away from the body and pointed ends down.',
   'Carrying the axe with the blade turned away and the head low reduces the chance of injury if the firefighter falls or bumps into someone. Carrying it on the shoulder can injure others nearby, especially in crowds or poor visibility.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('A lock set into a pocket cut into the edge of a door is called a:',
   'Mortise lock',
   'Surface bolt',
   'Rim lock',
   'Padlock',
   'A', 'Forcible Entry', '11', '134', '2',
   'Mortise lock: in the door edge. Rim lock: on the inside surface.',
   'Mortise locks are recessed into the edge of the door, with the mechanism inside the door. They are common in commercial buildings and older apartment doors. Rim locks, by contrast, are mounted on the inside surface of the door.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('Heavy-duty padlocks with hardened shackles that resist bolt cutters can often be defeated by:',
   'Using a duck-billed lock breaker or a power saw',
   'Pulling the lock with the hook of a pike pole',
   'Striking the body of the lock with a rubber mallet',
   'Freezing the lock body with a water stream',
   'A', 'Forcible Entry', '12', '135', '2',
   'Ordinary padlocks: bolt cutters. High-security locks: lock breaker or saw.',
   'Ordinary padlocks can be cut with bolt cutters, but high-security locks with hardened or shrouded shackles often cannot. A duck-billed lock breaker driven into the shackle can spread and break it, or a rotary saw can cut the lock.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('An inward-swinging door is forced with a Halligan by:',
   'Striking the center panel of the door repeatedly with a sledgehammer',
   'Cutting the hinges from the outside and pulling the door toward you',
   'Driving the fork between door and jamb near the lock and prying inward',
   'Hooking the adz behind the door edge and pulling the door outward',
   'C', 'Forcible Entry', '13', '136', '1',
   'Control the door once it is open so it can be closed again if needed.',
   'For an inward-swinging door, the fork is driven into the gap between the door and the jamb, close to the lock, and the tool is pried to push the door away from the stop and inward. Maintaining control of the door afterward is important.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('A door that swings outward with its hinges exposed on the outside can often be opened by:',
   'Prying it inward, away from the stop, at the lock',
   'Pulling the lock cylinder from the inside face',
   'Breaking the threshold beneath the door',
   'Removing the hinge pins or cutting the hinges',
   'D', 'Forcible Entry', '14', '137', '2',
   'Exposed hinges may make the hinge side the easiest side to force.',
   'When hinge pins are accessible from the outside, removing them or cutting the hinges lets the door be pulled free from the hinge side. The adz end of the Halligan can also be used to pry an outward-swinging door at the lock side.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('When forcing an overhead roll-up door, firefighters should secure it, for example by clamping the track, because:',
   'A raised door can drop suddenly and trap or injure firefighters',
   'Securing the door helps it resist fire for a longer time',
   'A secured door keeps hose water from running out',
   'Clamping the track keeps the lock from reengaging',
   'A', 'Forcible Entry', '15', '138', '2',
   'Secure overhead doors so they cannot drop behind the crew.',
   'Overhead doors are heavy and under spring tension. If damaged or released, they can fall without warning. Locking pliers or a similar clamp on the track below the raised door, or propping it, keeps the exit from closing behind the crew.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('A wall breach made through masonry is commonly shaped like a triangle or arch because:',
   'That shape keeps hose water from running into the wall',
   'That shape helps the wall above carry its load around the hole',
   'That shape is the only one a rotary saw can cut in brick',
   'That shape lets less smoke through than a square opening',
   'B', 'Forcible Entry', '16', '139', '2',
   'Check for utilities and structural members before breaching a wall.',
   'An opening with a narrow top supports the masonry above by letting the load arch around the hole, reducing the chance that bricks or blocks fall. Firefighters still check for utilities and structural elements in the wall before breaching it.',
   'R', '', '', '', '', '', '', '', '', '', '');

-- Search and Rescue
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('A primary search is best described as:',
   'A search for the cause of the fire made by the investigator after overhaul',
   'A search of the outside of the building and yard made before anyone goes inside',
   'A slow, detailed search of every room, made after the fire is fully under control',
   'A rapid but thorough search of the likeliest victim areas, before or during fire control',
   'D', 'Search and Rescue', '1', '140', '1',
   'Primary = fast, life-saving; secondary = slow, thorough.',
   'The primary search aims to find and remove living victims as quickly as possible, often while fire conditions are still dangerous. Searchers concentrate on the fire area, bedrooms, exits and hallways, and report the result to command.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('A secondary search is best described as:',
   'A quick search of the likely victim areas made on arrival at the fire',
   'A slow, methodical search after fire control, ideally by another crew',
   'A search made from ladders at the windows before the interior attack',
   'A search of the buildings next door made after the fire is out',
   'B', 'Search and Rescue', '2', '141', '1',
   'Secondary search: slow, thorough, by a different crew when possible.',
   'After fire control and ventilation, the secondary search checks every area carefully to make sure no victim was missed. Using a different crew brings fresh eyes to areas the first crew may have passed over.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('During a search in poor visibility, firefighters maintain orientation by:',
   'Separating from their partner so each can cover a different room alone',
   'Standing upright periodically so they can look over the top of the smoke',
   'Keeping contact with a wall and using a consistent right- or left-hand pattern',
   'Crawling toward the brightest light, which is usually the nearest exit',
   'C', 'Search and Rescue', '3', '142', '1',
   'Reverse the pattern to find the way back out.',
   'Following a wall in one direction, with either the right or left hand in contact, lets searchers cover a room systematically and find their way back by reversing direction. Partners stay in contact with each other by voice or touch.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('During a search, firefighters sound the floor ahead of them with a tool mainly to:',
   'Detect holes, stairways or weak flooring ahead of them',
   'Locate the seat of the fire by listening for the echo',
   'Signal the outside crew that the room search is complete',
   'Break up furniture so that it can be moved out of the way',
   'A', 'Search and Rescue', '4', '143', '1',
   'Sound the floor ahead before trusting it with your weight.',
   'Smoke can hide openings and fire-weakened floors. Striking the floor ahead with a tool checks that it is solid before the firefighter puts weight on it. The sweep of a tool also extends the searcher''s reach under beds and into corners.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('Which of the following locations should be given special attention when searching for victims in a house?',
   'Balconies and flat roof areas outside the windows',
   'Kitchen cabinets and other small spaces above the floor',
   'The garage and the furnace room, where fires start',
   'Under beds, in closets, and near doors and windows',
   'D', 'Search and Rescue', '5', '144', '1',
   'Children often hide from fire in closets and under beds.',
   'Victims trying to escape are often found near exits such as doors and windows, or along hallways. Children may hide under beds or in closets. Bathrooms and tubs are also checked. Searching these places first improves the chance of finding a victim quickly.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('Why do search crews mark doors or rooms during a search?',
   'To mark evidence for the fire investigator',
   'To show which areas are being or have been searched',
   'To show later crews where the fire started',
   'To show which rooms still need ventilating',
   'B', 'Search and Rescue', '6', '145', '1',
   'Marking prevents duplicate searches and missed rooms.',
   'Marking systems, such as chalk marks or door tags, show other crews that a room is being or has been searched. This keeps crews from repeating work, helps ensure no room is missed, and can help locate a crew that needs help.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('A limitation of thermal imaging cameras is that they:',
   'Cannot detect body heat once the room is hotter than about 100 degrees F',
   'Work only in complete darkness and fail whenever lights are switched on',
   'Cannot see through glass or water, which may reflect heat images',
   'Show only flames, so they cannot be used to find victims or hot spots',
   'C', 'Search and Rescue', '7', '146', '2',
   'A thermal camera supports, but does not replace, search skills.',
   'Thermal imagers show differences in temperature, which helps locate victims and hidden fire. They cannot see through glass or water, can be confused by reflective surfaces, and can fail. Firefighters must still use proper search patterns and orientation.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('In a vent-enter-isolate-search (VEIS) operation, the critical step after entering the room through the window is to:',
   'Open the room''s door to ventilate the hallway toward the window',
   'Break the other windows in the room to improve the flow of air',
   'Find and close the door of the room to isolate it from the fire',
   'Leave the room at once and begin a search of the rest of the floor',
   'C', 'Search and Rescue', '8', '147', '2',
   'VEIS: the door to the room is closed before the search.',
   'Opening the window creates a flow path. Closing the room''s door cuts that path off from the fire and protects both the searcher and any victim while the room is searched. The firefighter then searches the room and exits by the window.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('Which carry is best suited for one rescuer to move a small child or small adult?',
   'Extremities carry',
   'Cradle-in-arms carry',
   'Incline drag',
   'Seat carry',
   'B', 'Search and Rescue', '9', '148', '1',
   'Cradle-in-arms works only for light victims.',
   'In the cradle-in-arms carry, the rescuer lifts the victim with one arm under the back and one under the knees. It is simple and quick but only practical for a light victim, because the full weight is carried in the rescuer''s arms.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('The extremities carry requires:',
   'Two rescuers, one under the victim''s arms and one at the legs',
   'One rescuer carrying the victim over one shoulder and across the back',
   'A long backboard and at least four rescuers to carry it',
   'A rope and pulley system to lower the victim from a window',
   'A', 'Search and Rescue', '10', '149', '1',
   'Extremities carry: two rescuers, one at the arms and one at the legs.',
   'In the extremities carry, one rescuer reaches under the victim''s arms from behind and grasps the wrists, while the other lifts the legs. It can be done quickly from a lying or sitting position and is useful in narrow spaces.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('Which drag is used to move a victim up or down stairs?',
   'Blanket drag',
   'Cradle-in-arms carry',
   'Seat carry',
   'Incline drag',
   'D', 'Search and Rescue', '11', '150', '2',
   'Incline drag: for stairs and slopes.',
   'In the incline drag, the rescuer supports the victim''s head and upper body and moves them headfirst down the stairs, or backs up the stairs while dragging. It lets one rescuer move a heavy victim on a slope or stairway.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('A victim should be moved before any injuries are assessed and stabilized only when:',
   'There is an immediate threat to life, such as fire or collapse',
   'The victim asks to be moved to a more comfortable place',
   'The crew needs to finish its assigned search more quickly',
   'Ambulance crews have not yet arrived at the incident scene',
   'A', 'Search and Rescue', '12', '151', '1',
   'Drag along the long axis of the body to limit spinal movement.',
   'Moving a victim without stabilization can worsen injuries, especially to the spine. When fire, smoke, collapse or other hazards threaten life, however, the victim must be moved at once, using a drag along the long axis of the body to limit movement.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('In an oriented search, one firefighter:',
   'Remains outside the building to control the door for the whole search',
   'Searches the room alone while the partner returns outside for more air',
   'Searches only the hallway with a thermal camera while the partner waits',
   'Stays at a reference point such as a doorway while a partner searches the room',
   'D', 'Search and Rescue', '13', '152', '2',
   'Oriented search: one member at a reference point, one searching.',
   'In an oriented search, one member remains at a reference point and keeps orientation while the partner searches the room. They stay in voice or touch contact. This keeps the team oriented to the way out while still covering the room quickly.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('A lost firefighter who finds a hoseline in the smoke and feels a pair of couplings should generally move:',
   'Toward the male coupling side, which leads back toward the engine',
   'In either direction, since both ends of a hoseline lead to an exit',
   'Toward the female coupling side, which leads back toward the water source',
   'Away from the hose, toward the nearest wall, and then follow it left',
   'C', 'Search and Rescue', '14', '153', '2',
   'Nozzle end is male; engine end is female.',
   'Water flows from the female to the male coupling, so the female side points back toward the pump and the exit. Following the hose that way helps a disoriented firefighter get out, while radioing a Mayday and managing air.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('When searching large or complex areas such as warehouses, firefighters often use:',
   'A search rope anchored outside the search area',
   'The building''s emergency lights as the main guide',
   'A shortened search limited to the first ten feet',
   'Separate searches without partners, to save air',
   'A', 'Search and Rescue', '15', '154', '1',
   'Anchor the search rope outside the search area.',
   'Large open spaces make it easy to lose orientation, and walls may be far apart. A search rope anchored at the entry point gives searchers a reliable path back out and a reference for organizing the search.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('In a residential fire at night, which area generally has the highest priority for the primary search?',
   'The kitchen pantry',
   'The basement storage room',
   'The bedrooms',
   'The garage',
   'C', 'Search and Rescue', '16', '155', '1',
   'At night, search the bedrooms first.',
   'At night most occupants are asleep, so bedrooms are the most likely places to find victims. Searchers usually start with the area closest to the fire and the bedrooms, then work outward.',
   'R', '', '', '', '', '', '', '', '', '', '');

-- Ventilation
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('Why must tactical ventilation be coordinated with fire attack?',
   'Ventilation always lowers fire intensity, so it should be done as early as possible',
   'Air added to a ventilation-limited fire can cause rapid growth unless water is applied',
   'Hoselines cannot be advanced once a window or door in the fire area has been opened',
   'Ventilation is permitted only after the fire has been completely extinguished',
   'B', 'Ventilation', '1', '156', '1',
   'Ventilate where, when and as much as the attack is ready for.',
   'Most interior fires today are limited by air. An opening made without a hoseline ready to apply water can let the fire grow rapidly and even flash over. When ventilation and fire attack are coordinated, heat and smoke leave the building while water controls the fire.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('Opening windows and doors on the same level as the fire to release smoke and heat is called:',
   'Trench ventilation',
   'Vertical ventilation',
   'Roof ventilation',
   'Horizontal ventilation',
   'D', 'Ventilation', '2', '157', '1',
   'Horizontal = windows and doors; vertical = roof.',
   'Horizontal ventilation uses openings in walls, such as windows and doors. It is commonly used in residential fires and in fires not involving the attic or roof space. Wind direction and the flow path it creates must be considered.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('Making an opening at the highest point of a building so that heated smoke and gases can rise out is called:',
   'Negative-pressure ventilation',
   'Hydraulic ventilation',
   'Vertical ventilation',
   'Horizontal ventilation',
   'C', 'Ventilation', '3', '158', '1',
   'Vertical ventilation uses the natural rise of heated gases.',
   'Vertical ventilation takes advantage of the natural tendency of heated gases to rise. An opening in the roof, ideally over the fire, lets smoke and heat escape upward. It requires crews to work on the roof and is coordinated closely with the interior attack.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('Ideally, a vertical ventilation opening is made:',
   'At the lowest point of the roof, where heated gases collect first',
   'As far from the fire as possible, to keep the roof crew safe',
   'Directly over the fire, or as close to it as can safely be done',
   'Over the exit stairways, regardless of where the fire is located',
   'C', 'Ventilation', '4', '159', '1',
   'Ventilate over the fire when it is safe to do so.',
   'An opening over the fire releases heat and smoke by the shortest path and draws the fire upward rather than across the building. Roof conditions, the type of construction and the crew''s safety determine how close to the fire the hole can be cut.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('In positive-pressure ventilation (PPV), the blower is placed:',
   'Inside the fire room, blowing directly toward the seat of the fire',
   'In the exhaust window, blowing outward to pull the smoke after it',
   'On the roof over the ventilation hole, blowing down into the building',
   'Outside the entry opening, so that its cone of air covers the opening',
   'D', 'Ventilation', '5', '160', '1',
   'An exhaust opening must be created for PPV to work.',
   'A PPV fan pushes air into the building, raising the pressure inside slightly so that smoke and heat are forced out of a chosen exhaust opening. The fan is set back from the doorway so that its cone of air seals the whole opening.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('Negative-pressure ventilation uses fans to:',
   'Seal off the fire area from the rest of the floor',
   'Pull smoke out of the building through an opening',
   'Force water vapor into the smoke to cool it',
   'Blow fresh air into the fire area from outside',
   'B', 'Ventilation', '6', '161', '1',
   'Negative pressure pulls smoke out; positive pressure pushes it out.',
   'In negative-pressure ventilation, smoke ejectors are placed in windows or doors to draw smoke out. The space around the fan should be covered so that exhausted smoke does not simply circulate back in around it, a problem called churning.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('When smoke ejectors are placed in a window for negative-pressure ventilation, the open area around the ejector should be covered to prevent:',
   'The fan motor from overheating in the hot smoke',
   'Fresh air from reaching the victims inside the room',
   'Water from the hoselines from reaching the fan',
   'Churning, in which exhausted smoke is drawn back inside',
   'D', 'Ventilation', '7', '162', '2',
   'Cover the gaps around a smoke ejector to prevent churning.',
   'Air and smoke follow the easiest path. If the gap around an ejector is left open, some of the smoke being exhausted is pulled back in through the gap, and the fan simply circulates it. Covering the open area makes the ventilation more effective.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('Hydraulic ventilation is performed by:',
   'Flooding the lowest floor so steam rises and pushes smoke out the roof',
   'Opening nearby hydrants to lower the air pressure around the building',
   'Directing a fog stream out a window or door so that it draws smoke out',
   'Spraying water onto the roof to cool it before a ventilation hole is cut',
   'C', 'Ventilation', '8', '163', '2',
   'A wide fog pattern covering most of the opening works best.',
   'A fog pattern directed out of an opening from inside the room entrains large volumes of air and smoke and carries them outside. The nozzle is kept back from the opening so that the pattern nearly fills it. This method can use a lot of water and may cause water damage.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('Before stepping onto a roof, firefighters sound it with a tool in order to:',
   'Alert the occupants inside that help is on the roof',
   'Check that the roof is solid enough to support them',
   'Find the location of the fire by the sound it makes',
   'Break the roof covering as the first ventilation step',
   'B', 'Ventilation', '9', '164', '1',
   'Also look for sagging, soft or spongy spots and melting tar.',
   'Fire can weaken roof supports without visible signs on top. Striking the roof ahead with a tool helps identify soft or weakened areas. Firefighters also work from the roof ladder or the stronger areas near load-bearing walls, and always keep two ways off the roof.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('A trench (strip) cut on a roof is used mainly to:',
   'Stop horizontal fire spread through an attic or cockloft in a long building',
   'Give roof crews a level place to stand while they work on a pitched roof',
   'Provide a quick, small opening directly over a single room-and-contents fire',
   'Drain water that has collected on a flat roof during firefighting operations',
   'A', 'Ventilation', '10', '165', '2',
   'Trench cut: wall to wall, well ahead of the fire; defensive.',
   'A trench cut is a long, narrow opening made from one outside wall to the other, ahead of the fire. It creates a fire break in the roof space. It is a defensive tactic that takes time and is usually made well ahead of the fire, often together with an opening over the fire.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('The tendency of air and smoke to move vertically in tall buildings because of temperature differences between inside and outside is called:',
   'Flow path',
   'Backdraft',
   'Stack effect',
   'Thermal layering',
   'C', 'Ventilation', '11', '166', '2',
   'Stack effect can carry smoke to floors far from the fire.',
   'In tall buildings, differences between indoor and outdoor temperatures cause air to move through shafts and stairways, upward in cold weather and sometimes downward in hot weather. Stack effect can carry smoke to floors far from the fire.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('When opening a building for natural horizontal ventilation, which side is generally opened first?',
   'The side with the most windows, for the largest opening',
   'The leeward (downwind) side, to create an exhaust opening',
   'The windward (upwind) side, to let the wind enter first',
   'The side nearest the street, so crews can work quickly',
   'B', 'Ventilation', '12', '167', '2',
   'Open the downwind side first, then the upwind side.',
   'Opening the downwind side first gives smoke a place to leave. When the upwind side is opened afterward, the wind pushes smoke and heat out through the exhaust opening instead of driving fire into uninvolved areas or toward firefighters.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('The route that heat and smoke take from an area of higher pressure through a structure toward an area of lower pressure is called the:',
   'Flow path',
   'Exposure',
   'Collapse zone',
   'Cockloft',
   'A', 'Ventilation', '13', '168', '2',
   'Never be between the fire and the exhaust opening.',
   'Every opening can change how air enters and how hot gases leave. Anyone in the flow path between the fire and an exhaust opening is in the path of heat and fire. Crews must understand and control flow paths when they open doors and windows.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('When breaking a window for ventilation, the firefighter should:',
   'Stand directly in front of the window so the tool strikes the glass squarely',
   'Stand upwind and keep the hands above the point where the glass breaks',
   'Break the glass with a gloved hand so the pieces can be controlled',
   'Break only a small lower corner so that most of the glass stays in place',
   'B', 'Ventilation', '14', '169', '1',
   'Stand upwind, hands above the glass, then clear the whole frame.',
   'Standing to the upwind side keeps the firefighter out of the smoke and heat that escape when the glass breaks. Holding the tool above the breaking point stops shards from sliding down the handle onto the hands. All glass is then cleared from the frame.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('Ventilating a building that shows backdraft warning signs is generally done by:',
   'Breaking every window at once so pressure is released all around',
   'Opening the lowest door first so fresh air can dilute the smoke',
   'Forcing the front door and advancing a line before opening the roof',
   'Making an opening as high as possible before any entry is made below',
   'D', 'Ventilation', '15', '170', '2',
   'Backdraft conditions: ventilate high before entering low.',
   'A backdraft can occur when air enters a space filled with hot, fuel-rich gases. Vertical ventilation at the highest point lets those gases escape upward before a door or window below is opened, reducing the risk of a sudden ignition.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('Which of the following is a benefit of properly coordinated ventilation?',
   'Faster movement of smoke into the uninvolved upper floors',
   'More oxygen reaching the fire before any water is applied to it',
   'Improved visibility and reduced heat for victims and firefighters',
   'Less need to stretch a hoseline to the fire area at all',
   'C', 'Ventilation', '16', '171', '1',
   'Ventilation supports fire attack; it never replaces water on the fire.',
   'Well-timed ventilation removes smoke, heat and toxic gases, improving the chance of survival for trapped victims and allowing firefighters to see and move more safely. It supports, but never replaces, getting water on the fire.',
   'R', '', '', '', '', '', '', '', '', '', '');

-- Hazardous Materials Awareness
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('At the awareness level, a responder''s main actions at a hazardous materials incident are to:',
   'Enter the hot zone to identify the material by sight',
   'Neutralize the spilled product and absorb the runoff',
   'Plug and patch leaking containers to stop the release',
   'Recognize the hazard, isolate the area, deny entry and notify',
   'D', 'Hazardous Materials Awareness', '1', '172', '1',
   'Awareness level: recognize, isolate, deny entry, notify.',
   'Awareness-level responders are trained to recognize that hazardous materials are present, protect themselves, keep others away and call for trained help. They do not take actions that bring them into contact with the material.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('Responders approaching a hazardous materials incident should generally approach from:',
   'The side where the product is flowing',
   'Uphill, upwind and upstream',
   'Directly through the released cloud',
   'Downhill, downwind and downstream',
   'B', 'Hazardous Materials Awareness', '2', '173', '1',
   'Uphill, upwind, upstream.',
   'Approaching from uphill, upwind and upstream keeps responders out of the path of gases, vapors and flowing liquids. Responders stop at a safe distance, identify the material if possible, and use that information to decide what to do next.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('A placard showing hazard class 3 indicates:',
   'Flammable liquids',
   'Corrosive materials',
   'Radioactive materials',
   'Explosives',
   'A', 'Hazardous Materials Awareness', '3', '174', '1',
   'Class 1 explosives, 2 gases, 3 flammable liquids, 8 corrosives.',
   'The hazard class number appears at the bottom corner of a placard. Class 3 covers flammable liquids such as gasoline. Knowing the nine hazard classes lets responders recognize the general danger even before the specific material is known.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('A placard showing hazard class 8 indicates:',
   'Corrosive materials',
   'Poisonous gases',
   'Oxidizers',
   'Flammable solids',
   'A', 'Hazardous Materials Awareness', '4', '175', '1',
   'Class 8 corrosives damage skin and metal.',
   'Class 8 materials, such as strong acids and bases, can destroy skin and damage metal. Placards and labels for this class show liquids dripping onto a hand and onto metal.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('Placards and labels showing hazard class 1 identify:',
   'Gases',
   'Miscellaneous materials',
   'Explosives',
   'Infectious substances',
   'C', 'Hazardous Materials Awareness', '5', '176', '1',
   'Class 1 explosives: large evacuation area, extreme caution.',
   'Class 1 includes explosive materials, divided into divisions according to how they behave. An incident involving a placarded explosives load requires a large evacuation area and should be approached with extreme caution.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('In the Emergency Response Guidebook, materials are listed in numerical order by their four-digit identification number on the pages of which color?',
   'Yellow',
   'Blue',
   'Orange',
   'Green',
   'A', 'Hazardous Materials Awareness', '6', '177', '2',
   'Yellow = by ID number; blue = by name; orange = guides; green = isolation and protective action distances.',
   'The yellow-bordered pages list materials by ID number and refer the user to a guide number. The blue-bordered pages list the same materials alphabetically by name. Both lead to an orange-bordered guide describing hazards and initial actions.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('In the Emergency Response Guidebook, the green-bordered pages provide:',
   'An alphabetical list of material names with their ID numbers',
   'Isolation and protective action distances for certain toxic materials',
   'First aid instructions for chemical burns and inhalation exposures',
   'Diagrams of rail cars and highway cargo tanks with their usual contents',
   'B', 'Hazardous Materials Awareness', '7', '178', '2',
   'Green pages: isolation and protective action distances.',
   'Materials highlighted in the yellow and blue pages that are toxic by inhalation or react with water to produce toxic gases are found in the green pages. These pages give distances to isolate the area and to protect people downwind, for small and large spills, by day and by night.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('On the diamond-shaped hazard marking system often used on fixed facilities, the blue section indicates:',
   'Special hazards',
   'Instability (reactivity) hazard',
   'Flammability hazard',
   'Health hazard',
   'D', 'Hazardous Materials Awareness', '8', '179', '1',
   'Blue health, red flammability, yellow instability, white special; 0 lowest to 4 highest.',
   'The four-part diamond gives a quick view of the hazards of a material in a building. Each colored section is rated from 0, minimal hazard, to 4, severe hazard. The white section shows special hazards, such as reactivity with water or oxidizers.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('In the same diamond-shaped marking, the letter W with a line through it in the white section means the material:',
   'Is a water-soluble liquid',
   'Must be stored near water',
   'Reacts dangerously with water',
   'Is safe to extinguish with water',
   'C', 'Hazardous Materials Awareness', '9', '180', '2',
   'W with a line through it = do not use water without expert advice.',
   'The W with a line through it warns that the material reacts unusually or dangerously with water. Applying water could produce heat, flammable or toxic gases, or an explosion, so firefighting tactics must be chosen with great care.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('At a hazardous materials incident, the area immediately around the release where contamination is present is called the:',
   'Cold zone',
   'Hot zone',
   'Support zone',
   'Warm zone',
   'B', 'Hazardous Materials Awareness', '10', '181', '1',
   'Hot = contamination; warm = decontamination; cold = command and support.',
   'Control zones separate people according to the hazard. Only properly trained and protected responders enter the hot zone. Decontamination takes place in the warm zone, and command and support functions are in the cold zone.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('Which list names the four routes by which hazardous materials can enter the body?',
   'Inhalation, ingestion, absorption and injection',
   'Ingestion, injection, convection and inhalation',
   'Inhalation, conduction, absorption and injection',
   'Inhalation, ingestion, absorption and radiation',
   'A', 'Hazardous Materials Awareness', '11', '182', '1',
   'Routes of entry: inhalation, ingestion, absorption, injection.',
   'Hazardous materials can be breathed in, swallowed, absorbed through the skin or eyes, or injected through cuts and punctures. Inhalation is the most common route, which is why respiratory protection is so important.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('A boiling liquid expanding vapor explosion (BLEVE) most often occurs when:',
   'A pressure relief valve opens and vents vapor from a tank exactly as designed',
   'Water is applied to a pool of burning flammable liquid on the ground around a tank',
   'Cold liquid is pumped into an empty tank that still contains flammable vapors',
   'Flame heats a container above its liquid level, weakening the shell as pressure rises',
   'D', 'Hazardous Materials Awareness', '12', '183', '2',
   'Cool the vapor space of the tank from a safe distance with unstaffed streams if possible.',
   'The liquid in a tank absorbs heat where it touches the shell, but the metal above the liquid level heats quickly and weakens. As the heated liquid boils, pressure builds until the weakened shell fails. The liquid then vaporizes explosively, often producing a fireball and flying fragments.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('A highway cargo tank with a cylindrical shell and rounded (hemispherical) ends usually carries:',
   'Molten materials such as asphalt or sulfur',
   'Gasoline and fuel oil at atmospheric pressure',
   'Liquefied gases under pressure, such as propane',
   'Dry bulk materials such as cement or flour',
   'C', 'Hazardous Materials Awareness', '13', '184', '2',
   'Rounded ends usually mean a pressure tank.',
   'Pressure cargo tanks are built with rounded ends and uninsulated cylindrical shells, often painted white or a light color to reflect heat. They carry materials such as propane and anhydrous ammonia. Gasoline tankers, in contrast, usually have an oval cross-section.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('Time, distance and shielding are three basic ways to:',
   'Reduce exposure to hazardous materials, including radiation',
   'Classify hazardous materials into the nine hazard classes',
   'Decide which decontamination method to use on equipment',
   'Identify a material from the placard on its container',
   'A', 'Hazardous Materials Awareness', '14', '185', '1',
   'Less time, more distance, more shielding = less exposure.',
   'Limiting the time spent near a hazard, increasing the distance from it, and putting a barrier between the responder and the hazard all reduce the dose received. These principles apply especially to radioactive materials but are useful for any hazardous material.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('On a highway vehicle, the shipping papers (bill of lading) are normally kept:',
   'Only at the trucking company''s office',
   'In the engine compartment',
   'Attached to the rear door of the trailer',
   'In the cab, within reach of the driver',
   'D', 'Hazardous Materials Awareness', '15', '186', '2',
   'Truck: bill of lading in the cab, within the driver''s reach.',
   'Shipping papers describe the hazardous materials being carried. On a truck they are kept in the cab within easy reach of the driver, often in a door pouch or on the seat. On trains, the crew keeps them; on ships and aircraft they are held by the captain or pilot.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('A placard reading DANGEROUS on a vehicle indicates:',
   'A single material that is considered only mildly hazardous',
   'A load made up only of radioactive materials of any kind',
   'An empty tank that still holds residue of a hazardous material',
   'A mixed load of materials from two or more hazard classes',
   'D', 'Hazardous Materials Awareness', '16', '187', '2',
   'DANGEROUS placard: mixed load; check the shipping papers.',
   'The DANGEROUS placard may be used when a vehicle carries several hazard classes that would otherwise each require a placard. It does not identify the individual materials, so responders must look at the shipping papers to find out what is aboard.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('The document prepared by a manufacturer that gives detailed information about a chemical''s hazards, handling and emergency measures is the:',
   'Safety data sheet (SDS)',
   'Bill of lading',
   'Incident action plan',
   'Placard',
   'A', 'Hazardous Materials Awareness', '17', '188', '1',
   'SDS: the manufacturer''s detailed information on a chemical''s hazards.',
   'Safety data sheets are required for hazardous chemicals in the workplace and follow a standard format of sections covering identification, hazards, first aid, firefighting measures, spill response and more. They are a valuable source of information at fixed facilities.',
   'R', '', '', '', '', '', '', '', '', '', '');

-- Fire Prevention and Safety
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('The three incident priorities, in order, are:',
   'Property conservation, life safety, incident stabilization',
   'Incident stabilization, property conservation, life safety',
   'Life safety, property conservation, environmental cleanup',
   'Life safety, incident stabilization, property conservation',
   'D', 'Fire Prevention and Safety', '1', '189', '1',
   'Life safety, incident stabilization, property conservation.',
   'Protecting lives, including the lives of firefighters, always comes first. The next priority is to stop the incident from growing and bring it under control, and the third is to limit damage to property. These priorities guide every decision on the fireground.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('Under the commonly followed two-in, two-out rule, when two firefighters enter an atmosphere that is immediately dangerous to life and health:',
   'Two firefighters must wait just inside the front door',
   'Two more firefighters must follow the team in at once',
   'At least two equipped firefighters must stand by outside',
   'The entry team may stay inside for only two minutes',
   'C', 'Fire Prevention and Safety', '2', '190', '1',
   'An exception generally applies when there is a known life in immediate danger.',
   'The two outside members must be equipped and ready to rescue the interior team, and they must keep track of it. This rule exists because firefighters who become trapped or disoriented depend on quick help from outside.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('A team of firefighters assigned at an incident to stand by, fully equipped, to rescue firefighters in trouble is called a:',
   'Salvage crew',
   'Rapid intervention crew',
   'Staging crew',
   'Rehabilitation crew',
   'B', 'Fire Prevention and Safety', '3', '191', '1',
   'A rapid intervention crew stands ready near the entry point.',
   'A rapid intervention crew stays ready near the entry point with tools, SCBA and rescue equipment. Its members study the building and the positions of interior crews so they can act immediately if a Mayday is called.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('The LUNAR report given by a firefighter calling a Mayday includes:',
   'Location, Unit, Name, Assignment or air, Resources needed',
   'Ladder, Uniform, Nozzle, Air supply, Radio channel',
   'Level, Urgency, Number trapped, Area, Route out',
   'Location, Unit, Nozzle, Apparatus, Rank and title',
   'A', 'Fire Prevention and Safety', '4', '192', '1',
   'LUNAR: Location, Unit, Name, Assignment or air, Resources needed.',
   'A Mayday message must give command the information needed to find and help the firefighter quickly. LUNAR is a memory aid for that information. The firefighter then activates the PASS device, manages air and takes steps to improve their situation.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('A personnel accountability report (PAR) is:',
   'A written report of firefighter injuries filed after the incident',
   'A list of the tools and equipment used by each company at the fire',
   'A roll call confirming that all members of a crew are accounted for',
   'The report on the fire''s origin and cause filed by the investigator',
   'C', 'Fire Prevention and Safety', '5', '193', '1',
   'Expect PARs at set intervals and after major changes or a Mayday.',
   'Command requests PARs at set intervals and after important events, such as a change from offensive to defensive operations or a Mayday. Each company officer confirms that every member of the crew is present and accounted for.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('In the incident command system, the generally recommended span of control is:',
   'One to two subordinates per supervisor, with one ideal',
   'Ten to fifteen subordinates per supervisor, with twelve ideal',
   'Eight to twelve subordinates per supervisor, with ten ideal',
   'Three to seven subordinates per supervisor, with five ideal',
   'D', 'Fire Prevention and Safety', '6', '194', '2',
   'Span of control: 3 to 7, with 5 ideal.',
   'A supervisor can effectively manage only a limited number of people or units. When the number grows beyond about seven, the incident commander adds another level of organization, such as divisions, groups or branches.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('The principle that each person in the incident organization reports to only one supervisor is called:',
   'Span of control',
   'Unity of command',
   'Chain of custody',
   'Unified command',
   'B', 'Fire Prevention and Safety', '7', '195', '2',
   'Unity of command: one person, one supervisor.',
   'Unity of command avoids conflicting orders and makes accountability possible. Unified command is a different idea: it brings together the leaders of several agencies to share responsibility for directing a complex incident.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('In most years, the leading cause of on-duty firefighter deaths in the United States has been:',
   'Falls from ground ladders and aerial devices',
   'Stress and overexertion, especially sudden cardiac events',
   'Hazardous materials exposure at transportation incidents',
   'Burns suffered during flashover in residential fires',
   'B', 'Fire Prevention and Safety', '8', '196', '2',
   'Fitness, medical screening and rehab are life-saving measures.',
   'Heart attacks and other stress-related events have long been the leading cause of line-of-duty deaths. Firefighting places great strain on the heart, so physical fitness, annual medical evaluations and proper rehabilitation at incidents are important safety measures.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('Firefighters riding in fire apparatus must:',
   'Stand on the tailboard only when responding to emergency calls',
   'Be seated and wear seat belts whenever the vehicle is moving',
   'Don SCBA while the vehicle is moving so they are ready on arrival',
   'Remove seat belts a block before arriving to save time on scene',
   'B', 'Fire Prevention and Safety', '9', '197', '1',
   'Seated and belted whenever the apparatus is moving.',
   'Vehicle crashes are a major cause of firefighter deaths and injuries. Being seated and belted whenever the apparatus is in motion is a basic rule. Riding on tailboards or running boards is no longer an accepted practice.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('When working at a roadway incident, firefighters can best protect themselves by:',
   'Parking every apparatus past the incident so traffic can see the work area',
   'Turning off all warning lights so that passing drivers are not distracted',
   'Wearing high-visibility garments and using apparatus to block traffic upstream',
   'Standing between the apparatus and oncoming traffic to wave vehicles by',
   'C', 'Fire Prevention and Safety', '10', '198', '1',
   'Use apparatus as a shield upstream; wear high-visibility garments.',
   'Passing vehicles are a serious danger at roadway incidents. Placing apparatus as a shield between traffic and the work area, wearing high-visibility vests or garments and setting up traffic control help protect firefighters and victims.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('Firefighters are rehabilitated (rehab) at incidents in order to:',
   'Refill their own SCBA cylinders from the air unit',
   'Rest, rehydrate, cool down and be medically checked',
   'Complete their incident reports while details are fresh',
   'Receive their next assignment from the incident commander',
   'B', 'Fire Prevention and Safety', '11', '199', '1',
   'Rehab: rest, rehydrate, cool down, get checked.',
   'Firefighting quickly causes fatigue, heat stress and dehydration. Rehab gives members a chance to recover and lets medical personnel check for warning signs such as high heart rate or heat illness before they return to duty.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('Residential smoke alarms should generally be:',
   'Tested monthly and replaced when they are about 10 years old',
   'Disconnected during cooking and reconnected once a month',
   'Tested every 10 years and replaced only if they fail the test',
   'Tested once a year and replaced when they are about 20 years old',
   'A', 'Fire Prevention and Safety', '12', '200', '1',
   'Test monthly; replace the alarm at about 10 years.',
   'Working smoke alarms greatly increase the chance of surviving a home fire. They should be tested monthly, have batteries replaced as the manufacturer recommends, and be replaced entirely at about ten years, because their sensors deteriorate with age.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('In a home, smoke alarms should generally be installed:',
   'Only in the main hallway, so that every bedroom can share one alarm',
   'In the kitchen and next to each bathroom, where fires usually start',
   'Inside each bedroom, outside each sleeping area and on every level',
   'Near the furnace and water heater, where fires are most likely',
   'C', 'Fire Prevention and Safety', '13', '201', '1',
   'Every bedroom, outside each sleeping area, every level.',
   'Fires often start at night while people are asleep. Alarms inside and outside sleeping areas, and on every level, give early warning wherever a fire starts. Interconnected alarms sound together so that everyone hears the warning.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('A home escape plan taught in fire safety education should include:',
   'Two ways out of every room and an outside meeting place',
   'One main exit that the whole family uses in an emergency',
   'A safe closet in which to wait for firefighters to arrive',
   'A plan to gather pets and valuables before leaving',
   'A', 'Fire Prevention and Safety', '14', '202', '1',
   'Two ways out, a meeting place, and once out, stay out.',
   'Families should know two ways out of each room, practice their plan, and agree on a meeting place outside where everyone can be counted. Once out, they stay out and call the fire department.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('The three E''s traditionally used to describe the main methods of fire prevention are:',
   'Emergency, evidence and evaluation',
   'Evacuation, extinguishment and exposure',
   'Equipment, entry and escape',
   'Education, engineering and enforcement',
   'D', 'Fire Prevention and Safety', '15', '203', '2',
   'Education, engineering, enforcement.',
   'Public education changes behavior, engineering builds safety into buildings and products, such as sprinklers and detectors, and enforcement of fire codes ensures that safety measures are in place. Together they prevent fires and limit their damage.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('Which type of automatic sprinkler system is used in unheated areas where water in the pipes could freeze?',
   'Standpipe system',
   'Wet-pipe system',
   'Residential wet system',
   'Dry-pipe system',
   'D', 'Fire Prevention and Safety', '16', '204', '1',
   'Wet-pipe systems are the most common type.',
   'In a dry-pipe system the piping is filled with pressurized air or nitrogen. When a sprinkler opens, the air escapes, the dry-pipe valve trips and water flows into the piping. This avoids frozen pipes in places such as unheated warehouses and parking garages.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('In a typical automatic sprinkler system, when a fire occurs:',
   'Only the sprinklers heated to their operating temperature open',
   'Sprinklers open only after the fire alarm has sounded for a set time',
   'Sprinklers open only when someone activates a manual pull station',
   'Every sprinkler in the fire area opens together when any one operates',
   'A', 'Fire Prevention and Safety', '17', '205', '1',
   'Deluge systems are the exception: all heads are open.',
   'Each standard sprinkler has its own heat-sensitive element, such as a fusible link or glass bulb. Only the heads close enough to the fire to reach their rating open, which usually controls the fire with a few heads. Deluge systems, which open all heads at once, are an exception.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('The main purpose of a fire department connection (FDC) on a building is to:',
   'Let pumpers supply or boost water to the sprinkler or standpipe system',
   'Provide a water supply that can be used when hydrants are out of service',
   'Connect the building''s fire alarm panel directly to the fire station',
   'Drain the sprinkler system after a fire so it can be restored to service',
   'A', 'Fire Prevention and Safety', '18', '206', '1',
   'Support the FDC early at a sprinklered building.',
   'Pumpers connect supply lines to the FDC to add water and pressure to a building''s sprinkler or standpipe system. Early support of the FDC at a sprinklered building helps the system control the fire.',
   'R', '', '', '', '', '', '', '', '', '', '');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, Memo, Teach, Remember, X, Elephant, E, Snoop, XX, Picture, Video, picbox, Photo, D_Strip1) VALUES
  ('Which practice helps reduce firefighter exposure to cancer-causing contaminants after a fire?',
   'Wearing the same contaminated hood for several shifts before washing',
   'Gross decontamination at the scene and washing exposed skin soon after',
   'Removing SCBA once the flames are out, even while overhaul continues',
   'Riding back to the station with dirty gear stored in the crew cab',
   'B', 'Fire Prevention and Safety', '19', '207', '1',
   'Decon at the scene; keep dirty gear out of the cab and living quarters.',
   'Smoke residue on gear and skin contains carcinogens that can be absorbed, especially on the head and neck. Gross decon at the scene, using clean hoods, keeping dirty gear out of the cab and living quarters, and showering soon after a fire all reduce exposure.',
   'R', '', '', '', '', '', '', '', '', '', '');

-- A new user's first screen opens on the first chapter, as if the last session had been there:
-- the shipped settings row names no chapter, and an empty chapter would give empty figures.
UPDATE Settings1 SET Chapter = (SELECT Chapter FROM Chapters ORDER BY ID LIMIT 1) WHERE ID = 1;
