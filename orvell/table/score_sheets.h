// The score sheets shown after a deal is scored: the rubber sheet (OK) and
// the duplicate sheet (OK, which goes on to the replay at the other table
// when one is due, or Next Deal, which leaves the replay out). Modal; each
// ends with the command of the button pressed.
#pragma once

#include <QString>

#include "kit/window_controller.h"

class CRubberScore;
class CDuplicateScore;
class QLabel;

class CScoreSheet : public NCommandDialog {
public:
    CScoreSheet(QString const& name, QString const& title, QString const& sheet, bool withNextDeal, QWidget* parent);
    QString GetSheetText() const;

private:
    QLabel* m_sheet = nullptr;
};

class CScoreRubber : public CScoreSheet {
public:
    CScoreRubber(CRubberScore const& score, QWidget* parent);
};

class CScoreDuplicate : public CScoreSheet {
public:
    CScoreDuplicate(CDuplicateScore const& score, QWidget* parent);
};
