#pragma once

class QComboBox;

// The unit list of the amount fields ("remind me again", countdowns):
// minutes, hours and days in the order of SPAN_MINUTES..SPAN_DAYS. Replaces
// what the list held; a selection outside the three selects none.
void FillSpanUnits(QComboBox* pCombo, int nSelected);
