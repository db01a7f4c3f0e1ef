// A pair profile as text: the rows of the pair-profile chooser's convention
// list in ten categories (riskiness, one notrump, minor and major suit
// openings, high-level openings, two and three notrump, responses to
// partner's overcalls, slam bidding, other conventions, Precision), built
// from the convention card, and the profile's printed page.
#pragma once

#include <vector>

#include <QString>

#include "engine/profiles/pair_profile.h"

class QPainter;
class QRect;

namespace OrvellProfileText {

inline constexpr int kCategories = 10;
inline constexpr int kPrecisionCategory = 10;

// The category's name (1 to 10), in the interface language.
QString uCategoryName(int category);
// The rows of the category for the profile, in their order.
std::vector<QString> uCategoryRows(sPairProfile const& profile, int category);
// The categories a printout lists: all but Precision unless the system is Precision.
std::vector<int> uPrintedCategories(sPairProfile const& profile);

// Draws the profile's page into the rectangle: its name, its system, its
// point count, then the categories with their rows in two columns.
void uDrawProfilePage(QPainter& painter, QRect const& page, QString const& profileName, sPairProfile const& profile);

}  // namespace OrvellProfileText
