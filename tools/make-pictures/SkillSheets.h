// The skill sheets of the skill-sheet viewer: one printed score sheet per practical skill.
#pragma once

#include "Paint.h"

namespace pictures {

// A letter-shaped score sheet headed by the skill's name: the candidate's and the examiner's lines,
// a table of numbered steps with the points possible and awarded, and the critical criteria.
// `steps` varies the number of step rows from sheet to sheet.
QImage skillSheet(QSize size, const QString& skill, int steps);

} // namespace pictures
