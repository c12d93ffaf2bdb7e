/*
 * Edits a copy of the stored nickname, which the QML content updates through enterName, and acts
 * on it when OK is pressed. Pressing OK without typing therefore logs in with the stored name.
 */
#include "popups/tournament/notices/SpincupChangeNicknamePopupFB.h"

#include "tournament/model/SpincupModel.h"

namespace spincup {
namespace {

constexpr int SHORTEST_NAME = 3;
constexpr auto POPUP_TIMEOUT_SECS = 600s;

} // namespace

SpincupChangeNicknamePopupFB::SpincupChangeNicknamePopupFB(Login login)
    : NoticePopup(
          {.header = "Change nickname", .buttons = Buttons::CANCEL_OK, .timeout = POPUP_TIMEOUT_SECS}),
      login_(std::move(login)), storedName_(tourneyModel().nickname().value_or("")), name_(storedName_)
{}

void SpincupChangeNicknamePopupFB::showContent()
{
    popup_->setEmblem(popupPicture("nickname"));
    popup_->addContent("Spincup.Popups.Tournament/SpincupChangeNicknamePopupContentFB", this);
}

void SpincupChangeNicknamePopupFB::okHandler()
{
    // "Ann" has three characters and logs in; "Al" or an empty name deletes the nickname.
    if (name_.size() >= SHORTEST_NAME)
        login_(name_);
    else
        tourneyModel().deleteNickname();
    NoticePopup::okHandler();
}

} // namespace spincup
