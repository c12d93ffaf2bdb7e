/*
 * Registers one object for each of two interfaces with ProcessScope: the error popup itself, which
 * is used again for each report, and an adapter that opens a new GenericMsgPopupFB for each
 * message.
 */
#include "popups/frame/InstallPopups.h"

#include "platform/runtime/ProcessScope.h"
#include "popups/frame/notices/KVNErrorPopup.h"
#include "popups/frame/notices/MessagePopups.h"
#include "server/push/IMessagePopups.h"

namespace spincup {
namespace {

class MessagePopups final : public IMessagePopups {
    void showMessage(const QString& message) override { openPopup<GenericMsgPopupFB>(message); }
};

} // namespace

void installPopups()
{
    ProcessScope::provide<IErrorPopup>(std::make_unique<KVNErrorPopup>());
    ProcessScope::provide<IMessagePopups>(std::make_unique<MessagePopups>());
}

} // namespace spincup
