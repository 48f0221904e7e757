// The skill-sheet viewer's sixteen skills in list order, which is also the order of matching, each
// with its sheet's picture file in the "Pictures" folder beside the program. The build's picture
// tool draws the sheets from the same table.
#pragma once

namespace skillsheets {

struct Skill {
    const char* name; // the list row, as users know it
    const char* sheet;
};

inline constexpr Skill kSkills[] = {
    {"Patient Assessment/Management - Medical", "Med.jpg"},
    {"Patient Assessment/Management - Trauma", "Tra.jpg"},
    {"Cardiac Arrest Management/AED", "Card.jpg"},
    {"Bag Valve Mask - Apneac Patient", "Bag.jpg"},
    {"Spinal Immobilzation - Supine Patient", "Board.jpg"},
    {"Spinal Immobilzation - Seated Patient", "KED.jpg"},
    {"Immobilization Skills - Long Bone Injury", "LongBone.jpg"},
    {"Immobilization Skills - Joint Injury", "JointInjury.jpg"},
    {"Immobilization Skills - Traction Splints", "Traction.jpg"},
    {"Bleeding Control / Shock Management", "Bleeding.jpg"},
    {"Airway, Oxygen, And Ventilation Skills Upper Airway Adjucts And Suction", "Airway.jpg"},
    {"Mouth To Mask With Supplemental Oxygen", "Mouth.jpg"},
    {"Oxygen Administration", "O2.jpg"},
    {"Ventilation Management - Endotracheal", "Edo.jpg"},
    {"Ventilation Management - Dual Lumen Insertion", "Dual.jpg"},
    {"Ventilation Management - Esophageal Obturator Airway Insertion", "Eso.jpg"},
};

} // namespace skillsheets
