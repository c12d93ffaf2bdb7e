#pragma once

#include "popups/frame/notices/InfoPopups.h"
#include "server/model/IErrorPopup.h"

namespace spincup {

/// Tells the player of an error, with a code to quote to support. There is one, which opens again and again:
/// reports that come while it is open change what its close does, but not what it shows.
class KVNErrorPopup : public SpincupInfoPopup, public IErrorPopup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    SPINCUP_PROPERTY(QString, errorText, setErrorText, {})
    SPINCUP_PROPERTY(QString, supportText, setSupportText, {})

public:
    KVNErrorPopup();

    PopupType popupType() const override { return PopupType::ERROR_POPUP; }
    void show(const QString& supportCode, std::optional<ExternalMessageOption> reloadOption = {},
              const QString& text = {}, bool showCancel = false) override;

private:
    void popupOpen() override;
    void popupClose() override;
    void okHandler() override;

    bool reload_ = false;
    std::optional<ExternalMessageOption> reloadOption_;
};

} // namespace spincup
