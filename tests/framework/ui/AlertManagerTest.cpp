/*
 * Checks the short notices, the answer dialogs and the loading overlay, opened through the alert
 * manager on a stage and operated by simulated taps. Time advances only as the tests run frames or
 * seconds, so the waits decide whether an opening or closing effect has finished. Handlers write
 * words into the trace shared with the stage fixture, and its final order shows which answers were
 * heard.
 */
#include "framework/ui/AlertManager.h"

#include "framework/core/GI.h"
#include "framework/core/SceneController.h"
#include "framework/ui/Alert.h"
#include "framework/ui/UIManager.h"
#include "tests/framework/StageTest.h"
#include "tests/support/Screen.h"

namespace {

class AlertManagerTest : public StageTest {
protected:
    Handler<> Noting(const std::string& word) {
        // The word is copied into the handler because it runs long after this call has returned.
        return {Owner::Forever(), [this, word] { trace.push_back(word); }};
    }
    static void Answer(std::string_view button) {
        // Lets the opening effect finish before the tap, and the wait after it lets the dialog
        // close and run its handler.
        test::RunSeconds(0.5f);
        test::Tap(button);
        test::RunSeconds(0.5f);
    }
};

TEST_F(AlertManagerTest, AnAlertFitsItsTextAndClosesAfterTwoSecondsEvenInAnotherScene) {
    const auto brief = GI::AlertMgr().Show("Saved").As<Alert>();
    const auto wordy = GI::AlertMgr().Show(std::string(60, 'm')).As<Alert>();
    EXPECT_EQ(brief->info->text, "Saved");
    // A short text keeps the width at 500; sixty letters widen the box beyond it.
    EXPECT_EQ(brief->bg->Size().x, 500);
    EXPECT_FLOAT_EQ(wordy->bg->Size().x, 604.8f);

    GI::SceneCtrl().LoadScene("Stage");
    test::RunFrames(2);
    wordy->Close();
    // Just short of two seconds after the scene change the notice must still be open. The further
    // 0.6 s takes it past two seconds and through its closing effect, after which the reference is
    // empty.
    test::RunSeconds(1.9f);
    EXPECT_FALSE(brief->Closing());
    test::RunSeconds(0.6f);
    EXPECT_FALSE(brief);
    EXPECT_EQ(GI::UIMgr().GetPanelCount(), 0);
}

TEST_F(AlertManagerTest, DialogsRunTheActionOfTheirAnswer) {
    IAlertManager& alerts = GI::AlertMgr();
    alerts.AlertOK("Done", Noting("seen"))->SetOKBtnTitle("Fine");
    Answer("okBtn");
    alerts.AlertOkAndCancel("Sure?", Noting("yes"), Noting("no"));
    Answer("cancelBtn");
    // Leaving out the cancel handler is allowed.
    alerts.AlertOkAndCancel("Sure?", Noting("yes"), nullptr)->SetOKBtnTitle("Go");
    test::RunSeconds(0.5f);
    EXPECT_EQ(test::TextOf("KZ_AlertOK"), "Notice Sure? Cancel Go");
    // The confirming button is okBtn1 in the two-button dialog and okBtn in the one-button dialog.
    Answer("okBtn1");
    // Closing from code is no answer, so neither handler adds to the trace.
    alerts.AlertOkAndCancel("Unanswered", Noting("yes"), Noting("no"))->Close();
    test::RunSeconds(0.5f);
    EXPECT_THAT(trace, testing::ElementsAre("seen", "no", "yes"));
}

TEST_F(AlertManagerTest, TheOneLoadingOverlayCoversEverythingAndSpins) {
    IAlertManager& alerts = GI::AlertMgr();
    // Hiding is harmless when nothing is being shown.
    alerts.HideLoading();
    const auto overlay = alerts.ShowLoading("");
    const auto dialog = alerts.AlertOK("Later", nullptr);
    EXPECT_EQ(alerts.ShowLoading(""), overlay);
    test::RunSeconds(1);
    EXPECT_NEAR(overlay->loadingTra->rotation, -200, 5);
    // The dialog was opened after the overlay and still lies beneath it.
    EXPECT_FALSE(test::CanTap(dialog->okBtn->GetNode()));
    alerts.HideLoading();
    EXPECT_TRUE(test::CanTap(dialog->okBtn->GetNode()));
}

}  // namespace
