-- Sample terminology library: one row a term, with its definition and the chapter it belongs to,
-- in alphabetical order.

INSERT INTO Terms (terms, def, chapter, Line) VALUES ('Accordion load',
  'A hose load in which hose is laid on its edge in folds that lie side by side, like the bellows of an accordion.',
  'Fire Hose and Streams', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('Accountability system',
  'A method of tracking the location and assignment of every firefighter at an incident.',
  'Fire Prevention and Safety', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('Adz',
  'The flat, blade-like end of a Halligan tool, used for prying and breaching.',
  'Forcible Entry', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('Autoignition temperature',
  'The lowest temperature at which a substance ignites on its own, without a spark or flame as an ignition source.',
  'Fire Behavior', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('Backdraft',
  'A sudden, explosive ignition of hot, fuel-rich fire gases when air is introduced into an oxygen-starved space. Warning signs include pulsing smoke, smoke-stained windows and little visible flame.',
  'Fire Behavior', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('Balloon frame',
  'Wood framing in which exterior wall studs run continuously from the foundation to the roof, allowing fire to spread vertically inside the walls.',
  'Building Construction', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('Bed section',
  'The lowest and widest section of an extension ladder, on which the fly sections slide.',
  'Ground Ladders', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('BLEVE',
  'Boiling liquid expanding vapor explosion: the violent rupture of a container of liquid heated above its boiling point, often producing a fireball.',
  'Hazardous Materials Awareness', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('Butt',
  'The bottom end of a ladder, which rests on the ground; also called the heel.',
  'Ground Ladders', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('Bypass valve',
  'An SCBA valve, usually red, that delivers air directly to the facepiece if the regulator fails.',
  'Protective Equipment and SCBA', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('Carbon monoxide',
  'A colorless, odorless, toxic gas produced by incomplete combustion. It combines with hemoglobin far more readily than oxygen and starves the body of oxygen.',
  'Fire Behavior', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('Churning',
  'Recirculation of exhausted smoke back into a building around a fan placed in an opening.',
  'Ventilation', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('Class A fire',
  'A fire in ordinary combustibles such as wood, paper, cloth and many plastics.',
  'Fire Extinguishers', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('Class B fire',
  'A fire in flammable or combustible liquids and gases.',
  'Fire Extinguishers', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('Class C fire',
  'A fire involving energized electrical equipment, which requires a nonconductive agent.',
  'Fire Extinguishers', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('Class D fire',
  'A fire in combustible metals such as magnesium, titanium or sodium.',
  'Fire Extinguishers', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('Class K fire',
  'A fire in cooking oils and fats, typically in commercial kitchen appliances.',
  'Fire Extinguishers', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('Clean agent',
  'An extinguishing agent that is electrically nonconductive and leaves no residue as it evaporates.',
  'Fire Extinguishers', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('Cockloft',
  'The concealed space between the top-floor ceiling and the roof.',
  'Building Construction', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('Cold zone',
  'The control zone outside the warm zone, where command and support functions are located.',
  'Hazardous Materials Awareness', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('Collapse zone',
  'The area around a building or wall that could be struck if it falls, generally at least one and one-half times the height of the wall.',
  'Building Construction', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('Conduction',
  'Transfer of heat through a material, or between objects in direct contact.',
  'Fire Behavior', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('Convection',
  'Transfer of heat by the movement of heated gases or liquids, such as smoke rising and spreading across a ceiling.',
  'Fire Behavior', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('Dead load',
  'The weight of the structure itself and of anything permanently attached to it.',
  'Building Construction', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('Decay stage',
  'The final stage of fire development, in which heat release declines as fuel or oxygen is used up.',
  'Fire Behavior', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('Decontamination',
  'The process of removing or neutralizing contaminants from people, equipment and the environment.',
  'Hazardous Materials Awareness', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('Drafting',
  'Taking water into a pump from a static source, using atmospheric pressure to push the water in.',
  'Water Supply', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('Dry hydrant',
  'A permanently installed pipe in a static water source with a connection for a pumper''s suction hose.',
  'Water Supply', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('Dry-barrel hydrant',
  'A hydrant whose main valve is below the frost line, so that the barrel drains and holds no water when closed.',
  'Water Supply', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('Dry-pipe sprinkler system',
  'A sprinkler system whose pipes hold pressurized air or nitrogen until a sprinkler opens; used where pipes could freeze.',
  'Fire Prevention and Safety', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('Elevation pressure',
  'Pressure gained or lost because of height: about 0.434 psi per foot, often estimated at 5 psi per floor.',
  'Water Supply', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('Emergency Response Guidebook',
  'A guide used by first responders to identify hazardous materials and the initial actions and isolation distances for them.',
  'Hazardous Materials Awareness', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('Exothermic reaction',
  'A chemical reaction that releases energy as heat. Combustion is an exothermic reaction.',
  'Fire Behavior', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('Fire department connection',
  'An inlet on a building that lets pumpers supply water to its sprinkler or standpipe system.',
  'Fire Prevention and Safety', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('Fire point',
  'The temperature at which a liquid gives off vapor fast enough to keep burning after ignition; usually a few degrees above its flash point.',
  'Fire Behavior', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('Fire tetrahedron',
  'A model of fire with four elements: heat, fuel, oxygen and a self-sustaining chemical chain reaction.',
  'Fire Behavior', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('Fire wall',
  'A wall that divides a building into separate fire areas, usually extending from the foundation through the roof and built to remain standing if one side collapses.',
  'Building Construction', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('Flash point',
  'The minimum temperature at which a liquid gives off enough vapor to form an ignitable mixture with air near its surface.',
  'Fire Behavior', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('Flashover',
  'The nearly simultaneous ignition of most exposed combustible surfaces in an enclosed space, marking the transition to a fully developed fire.',
  'Fire Behavior', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('Flat load',
  'A hose load in which hose is laid flat, layer on layer. It is easy to load and is suited to large-diameter hose.',
  'Fire Hose and Streams', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('Flow path',
  'The route that heat and smoke take through a building from areas of higher pressure toward areas of lower pressure.',
  'Ventilation', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('Fly section',
  'The upper section or sections of an extension ladder, raised by the halyard.',
  'Ground Ladders', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('Fog stream',
  'A stream of finely divided water droplets produced by an adjustable nozzle. It absorbs heat quickly but has shorter reach than a solid stream.',
  'Fire Hose and Streams', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('Forward lay',
  'Laying supply hose from the water source toward the fire.',
  'Water Supply', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('Friction loss',
  'Pressure lost as water moves through hose, pipes and appliances. It increases with flow and hose length and decreases with larger hose diameter.',
  'Water Supply', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('Fuel-limited fire',
  'A fire whose growth is controlled by the characteristics and amount of fuel, because enough air is available.',
  'Fire Behavior', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('Fully developed stage',
  'The stage of fire development in which all combustibles in the compartment are burning and heat release is at its peak.',
  'Fire Behavior', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('Gross decontamination',
  'Removing as much soot and contamination as possible from gear and skin at the scene, right after firefighting.',
  'Fire Prevention and Safety', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('Growth stage',
  'The stage of fire development in which the fire spreads beyond its first fuel and heat in the compartment rises quickly.',
  'Fire Behavior', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('Gusset plate',
  'A metal or wood plate used to connect the members of a truss. Metal gusset plates can pull out of charring wood and lead to early collapse.',
  'Building Construction', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('Halligan tool',
  'A forcible entry tool with a fork, adz and pick, used mainly for prying.',
  'Forcible Entry', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('Halyard',
  'The rope or cable used to raise and lower the fly section of an extension ladder.',
  'Ground Ladders', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('Heat sensor label',
  'A label on a ladder that changes color when the ladder has been exposed to excessive heat, showing it must be tested before further use.',
  'Ground Ladders', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('Heavy timber construction',
  'Type IV construction, using large-dimension wood for columns, beams and decking, and noncombustible exterior walls.',
  'Building Construction', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('Heeling',
  'Steadying a ladder by holding the beams and bracing it from the base while it is raised or climbed; also called footing.',
  'Ground Ladders', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('Higbee indicator',
  'A notch on a coupling lug that shows where the Higbee cut, the start of the thread, begins.',
  'Fire Hose and Streams', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('Horizontal ventilation',
  'Ventilation through wall openings such as windows and doors on the same level as the fire.',
  'Ventilation', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('Hose clamp',
  'A device that squeezes a charged hoseline closed to stop the flow of water.',
  'Fire Hose and Streams', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('Hot zone',
  'The control zone immediately around a hazardous materials release, where contamination is present.',
  'Hazardous Materials Awareness', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('Hydraulic ventilation',
  'Using a fog stream directed out of an opening to draw smoke and heat out of a room.',
  'Ventilation', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('Hydrogen cyanide',
  'A highly toxic gas produced when nitrogen-containing materials such as polyurethane foam, wool and nylon burn. It prevents the body''s cells from using oxygen.',
  'Fire Behavior', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('Hydrostatic test',
  'A pressure test with water that checks whether a cylinder or extinguisher shell can still safely hold its rated pressure.',
  'Protective Equipment and SCBA', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('IDLH',
  'Immediately dangerous to life and health: an atmosphere that poses an immediate threat to life or could cause irreversible harm or prevent escape.',
  'Protective Equipment and SCBA', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('Incident command system',
  'A standard system for managing the people, equipment and communications at an emergency.',
  'Fire Prevention and Safety', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('Incipient stage',
  'The first stage of fire development, when the fire is small and limited to its first fuel.',
  'Fire Behavior', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('Irons',
  'A flat-head axe and a Halligan tool carried together as a set for forcible entry.',
  'Forcible Entry', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('K-tool',
  'A tool used to pull a lock cylinder from a door so that the lock can be opened through the lock.',
  'Forcible Entry', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('Laminated glass',
  'Safety glass made of sheets of glass bonded to a plastic layer, which holds together when broken; used in windshields.',
  'Forcible Entry', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('Large-diameter hose',
  'Supply hose 3 1/2 inches or larger in diameter, commonly 4 or 5 inch.',
  'Fire Hose and Streams', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('Leg lock',
  'A method of securing oneself to a ladder by placing a leg between the rungs, leaving both hands free to work.',
  'Ground Ladders', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('Live load',
  'Any load that is not fixed to the structure, such as people, furniture, stored goods and accumulated water.',
  'Building Construction', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('Louver cut',
  'A roof ventilation cut in which panels between rafters are cut and tilted open like louvers.',
  'Ventilation', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('Master stream',
  'A large-volume fire stream, too big to be handled by hand, delivered by a fixed or portable device.',
  'Fire Hose and Streams', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('Mayday',
  'The radio call used by a firefighter who is lost, trapped, injured or otherwise in life-threatening trouble.',
  'Fire Prevention and Safety', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('Moisture barrier',
  'The layer of turnout gear between the outer shell and thermal barrier that keeps water and many liquids from reaching the skin.',
  'Protective Equipment and SCBA', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('Mortise lock',
  'A lock set into a pocket cut into the edge of a door.',
  'Forcible Entry', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('Multipurpose dry chemical',
  'An extinguishing agent, usually monoammonium phosphate, rated for Class A, B and C fires.',
  'Fire Extinguishers', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('Negative-pressure ventilation',
  'Using fans placed in openings to pull smoke out of a building.',
  'Ventilation', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('Nozzle reaction',
  'The force pushing back on a nozzle, opposite to the direction of the stream.',
  'Fire Hose and Streams', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('Open-circuit SCBA',
  'Breathing apparatus that releases the wearer''s exhaled air to the atmosphere; the type most used in firefighting.',
  'Protective Equipment and SCBA', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('Ordinary construction',
  'Type III construction, with noncombustible (usually masonry) exterior walls and wood interior structure.',
  'Building Construction', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('Oriented search',
  'A search in which one firefighter stays at a fixed reference point while a partner searches, keeping contact.',
  'Search and Rescue', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('PAR',
  'Personnel accountability report: a roll call confirming that all members of a crew are accounted for.',
  'Fire Prevention and Safety', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('Parapet wall',
  'A section of wall that extends above the roof line. Unsupported at the top, it can collapse during a fire.',
  'Building Construction', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('PASS device',
  'Personal alert safety system: a device that sounds a loud alarm when a firefighter has been motionless for about 30 seconds, or when activated manually.',
  'Protective Equipment and SCBA', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('Pawls',
  'Hinged locks on the fly section of an extension ladder that seat over the rungs to hold the fly in place; also called dogs.',
  'Ground Ladders', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('Pike pole',
  'A long pole with a point and hook, used to pull ceilings, open walls and remove debris.',
  'Forcible Entry', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('Pitot tube',
  'An instrument held in a flowing stream to measure its velocity (flow) pressure, used to calculate flow.',
  'Water Supply', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('Placard',
  'A diamond-shaped sign on a vehicle or container showing the hazard class of the materials carried.',
  'Hazardous Materials Awareness', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('Platform frame',
  'Wood framing in which each floor is built as a separate platform, with wall plates at each level acting as fire stops.',
  'Building Construction', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('Positive-pressure SCBA',
  'SCBA that keeps the pressure inside the facepiece slightly above outside pressure, so that leaks flow outward.',
  'Protective Equipment and SCBA', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('Positive-pressure ventilation',
  'Using a fan outside an entry opening to raise the pressure inside and push smoke out of an exhaust opening.',
  'Ventilation', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('Primary search',
  'A rapid but thorough search for victims in the most likely areas, done before or during fire control.',
  'Search and Rescue', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('Pyrolysis',
  'The chemical decomposition of a solid by heat, releasing flammable vapors.',
  'Fire Behavior', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('Radiation',
  'Transfer of heat by electromagnetic waves, which travel in straight lines and need no material to pass through.',
  'Fire Behavior', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('Rapid intervention crew',
  'A team of fully equipped firefighters standing by to rescue firefighters in trouble.',
  'Fire Prevention and Safety', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('Rated service time',
  'The duration an SCBA cylinder is rated for under standard test conditions. Actual working time is usually much shorter.',
  'Protective Equipment and SCBA', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('Regulator',
  'The part of an SCBA that reduces cylinder pressure and delivers air to the facepiece as the wearer breathes.',
  'Protective Equipment and SCBA', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('Rehabilitation',
  'Resting, rehydrating, cooling and medically monitoring firefighters at an incident before they return to work.',
  'Fire Prevention and Safety', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('Residual pressure',
  'The pressure remaining in a water system while water is flowing.',
  'Water Supply', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('Reverse lay',
  'Laying supply hose from the fire toward the water source.',
  'Water Supply', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('Rim lock',
  'A lock mounted on the inside surface of a door.',
  'Forcible Entry', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('Rollover',
  'Ignition of unburned fire gases in the hot layer at the ceiling, ahead of the main fire; also called flameover. Often a warning that flashover is near.',
  'Fire Behavior', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('Roof ladder',
  'A straight ladder with folding hooks at its tip that secure it over the ridge of a pitched roof.',
  'Ground Ladders', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('Safety data sheet',
  'A document from the manufacturer describing a chemical''s hazards, safe handling and emergency measures.',
  'Hazardous Materials Awareness', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('Saponification',
  'The reaction of an alkaline agent with fats or oils that forms a soapy layer; the way wet chemical agents smother cooking-oil fires.',
  'Fire Extinguishers', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('SCBA',
  'Self-contained breathing apparatus: respiratory protection that supplies breathing air from a cylinder carried by the wearer.',
  'Protective Equipment and SCBA', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('Search rope',
  'A rope anchored outside a large search area to guide searchers and give them a path back out; also called a tag line.',
  'Search and Rescue', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('Secondary search',
  'A slow, methodical search done after the fire is controlled, preferably by a different crew.',
  'Search and Rescue', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('Shipping papers',
  'Documents describing hazardous materials in transport, such as a bill of lading kept in a truck''s cab.',
  'Hazardous Materials Awareness', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('Siamese',
  'A hose appliance that combines two or more hoselines into one.',
  'Fire Hose and Streams', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('Solid stream',
  'A compact stream produced by a smooth-bore nozzle, with good reach and penetration.',
  'Fire Hose and Streams', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('Spalling',
  'Loss of surface material from concrete or masonry when moisture inside it expands under heat.',
  'Building Construction', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('Span of control',
  'The number of people or units one supervisor can manage effectively, generally three to seven.',
  'Fire Prevention and Safety', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('Specific gravity',
  'The weight of a liquid compared with the weight of an equal volume of water. Insoluble liquids with a specific gravity below 1 float on water.',
  'Fire Behavior', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('Stack effect',
  'Vertical movement of air and smoke in tall buildings caused by differences between inside and outside temperatures.',
  'Ventilation', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('Static pressure',
  'The pressure in a water system when no water is flowing.',
  'Water Supply', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('Static water source',
  'A body of water not under pressure, such as a pond, lake, pool or cistern, from which water is drafted.',
  'Water Supply', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('Stored-pressure extinguisher',
  'An extinguisher in which the expellant gas is kept in the same chamber as the agent; a gauge shows whether it is charged.',
  'Fire Extinguishers', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('Storz coupling',
  'A sexless coupling whose two identical halves connect with a quarter turn; common on large-diameter hose.',
  'Fire Hose and Streams', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('Straight stream',
  'A compact stream pattern produced by an adjustable fog nozzle set to its narrowest setting.',
  'Fire Hose and Streams', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('Tempered glass',
  'Heat-treated glass that breaks into many small cubes instead of sharp shards.',
  'Forcible Entry', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('Thermal barrier',
  'The inner insulating layer of turnout gear that slows the transfer of heat to the body.',
  'Protective Equipment and SCBA', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('Thermal imaging camera',
  'A device that shows differences in temperature as an image, used to find victims and hidden fire. It cannot see through glass or water.',
  'Search and Rescue', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('Thermal layering',
  'The tendency of gases to form layers by temperature, with the hottest gases at the ceiling and the coolest near the floor.',
  'Fire Behavior', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('Trench cut',
  'A long, narrow roof opening from one outside wall to the other, used to stop horizontal fire spread; also called a strip cut.',
  'Ventilation', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('Truss',
  'A framework of members arranged in connected triangles to carry a load over a span. Lightweight trusses can fail quickly in fire.',
  'Building Construction', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('Two-in, two-out',
  'The practice of keeping at least two equipped firefighters outside when two enter an atmosphere immediately dangerous to life and health.',
  'Fire Prevention and Safety', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('Unity of command',
  'The principle that each person reports to only one supervisor.',
  'Fire Prevention and Safety', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('Vapor density',
  'The weight of a gas compared with the weight of an equal volume of air. Gases with a vapor density above 1 sink and collect in low areas.',
  'Fire Behavior', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('VEIS',
  'Vent, enter, isolate, search: entering a room from outside through a window, closing the room''s door to isolate it, and searching it.',
  'Search and Rescue', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('Ventilation-limited fire',
  'A fire whose growth is controlled by the air available to it. Adding air without applying water can cause rapid fire growth.',
  'Fire Behavior', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('Vertical ventilation',
  'Opening a roof or other high point so that heated smoke and gases can rise out of the building.',
  'Ventilation', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('Warm zone',
  'The control zone between the hot and cold zones, where decontamination takes place.',
  'Hazardous Materials Awareness', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('Water hammer',
  'A sudden pressure surge caused by quickly stopping the flow of water, which can damage hose, pumps and mains.',
  'Fire Hose and Streams', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('Water shuttle',
  'Moving water to a fire by tankers (tenders) that fill at a source and dump into portable tanks at the scene.',
  'Water Supply', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('Wet chemical agent',
  'An extinguishing agent for Class K fires that cools hot cooking oil and forms a smothering soapy layer.',
  'Fire Extinguishers', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('Wet-barrel hydrant',
  'A hydrant that is full of water at all times, with a separate valve for each outlet; used where freezing is not a concern.',
  'Water Supply', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('Wet-pipe sprinkler system',
  'The most common sprinkler system, whose pipes are filled with water at all times.',
  'Fire Prevention and Safety', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('Working length',
  'The length of a ladder from the ground to the point where its tip rests against the building.',
  'Ground Ladders', '');
INSERT INTO Terms (terms, def, chapter, Line) VALUES ('Wye',
  'A hose appliance that divides one hoseline into two or more lines.',
  'Fire Hose and Streams', '');
