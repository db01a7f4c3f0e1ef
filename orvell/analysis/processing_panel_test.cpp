// The processing sheet: its cancel, by button or close box, is broadcast to
// whoever listens and never closes it; a fresh sheet shows its button again.
#include <QAbstractButton>
#include <QTest>

#include <gtest/gtest.h>

#include "orvell/analysis/processing_panel.h"
#include "orvell/base/orvell_state_test_support.h"

TEST(ProcessingPanel, CancelIsBroadcastAndTheSheetStays) {
    CProcessingPanel* sheet = CProcessingPanel::GetInstance();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(CProcessingPanel::GetInstance(), sheet);
    sheet->SetMessage(QStringLiteral("Working"));
    sheet->show();
    // Nobody listens: nothing happens.
    QTest::mouseClick(sheet->GetCancelButton(), Qt::LeftButton);
    EXPECT_TRUE(sheet->isVisible());
    BroadcastLog listener;
    sheet->AddListener(&listener);
    QTest::mouseClick(sheet->GetCancelButton(), Qt::LeftButton);
    sheet->close();  // the close box
    EXPECT_EQ(listener.Take(), (std::vector<std::string>{"not!", "not!"}));
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_EQ(sheet->GetMessage(), QStringLiteral("Working"));
    // Without its button (the batch replay) the close box cancels nothing.
    sheet->HideCancelButton();
    sheet->close();
    EXPECT_TRUE(listener.Take().empty());
    delete sheet;
    EXPECT_EQ(CProcessingPanel::GetExisting(), nullptr);
    sheet = CProcessingPanel::GetInstance();
    ASSERT_NE(sheet, nullptr);
    sheet->show();
    EXPECT_TRUE(sheet->GetCancelButton()->isVisible());
    delete sheet;
}
