/*
 * Logs the player in and keeps the lobby's lists up to date. A login stores the session and the
 * player, then opens the main lobby. The definition list comes from the server or from the copy on
 * the device, and its answer sets off the requests for the running instances and for the player's
 * own tournaments. Dates and revisions let the server send only what is newer, while tickets tell
 * the list model when each request for the player's tournaments went out, since those may overlap.
 */
#include "core/ISettingsSource.h"
#include "core/SHAEncoder.h"
#include "server/bridge/KVNExtensionServer.h"
#include "tournament/lobby/LobbyEvents.h"
#include "tournament/model/SpincupModel.h"
#include "tournament/records/LobbyTasks.h"
#include "tournament/tasks/CommandSupport.h"

namespace spincup {
namespace {

SpincupList& tourneys()
{
    return tourneyServer().tourneys();
}

std::vector<int> idList(std::span<const int> ids)
{
    return {ids.begin(), ids.end()};
}

class SpincupLoginCommand final : public TaskCommand<SpincupLoginEvent, SpincupLoginRequest> {
public:
    void execute(const Event& event) override
    {
        send({.deviceid = event.deviceid,
              .email = event.email,
              .mac = event.mac,
              .nickname = event.nickname,
              .avatarid = event.avatarid,
              .referrer = encodedReferrer(),
              .access_token = event.access_token,
              .playerid = event.playerid,
              .clientVersion = mainModel().clientVersion()});
    }

private:
    // A missing referrer and the literal text "null" both count as none and are sent as empty
    // text.
    static QString encodedReferrer()
    {
        const OptionalText referrer = KVNExtensionServer::getInstallReferrer();
        return referrer && referrer != "null" ? SHAEncoder::base64Encode(*referrer) : "";
    }

    void finished() override { Q_EMIT tourneyModel().loginEnded(); }

    void succeeded(const Reply& reply, const TaskResponse&) override
    {
        // Every login starts a session of its own, whose first tasks the new player id starts. The player is
        // logged in already only when another login, sent while this one was out, was answered first; its
        // session's answers would be taken for this one's, and this one would start nothing.
        if (mainModel().isLoggedIn())
            mainModel().setPlayerID(MainModel::NOBODY);
        // The session id goes in first, because setting the player id starts tasks that need the
        // new session.
        mainModel().setSessionID(reply.sessionID);
        mainModel().setPlayerID(reply.playerID);
        tourneyModel().storeNickname(reply.nickname);
        tourneyModel().navigateToMainLobbyScreen();
    }

    void refused(const TaskResponse& response) override
    {
        Logging::error("SpincupLoginCommand.result(): Login failed: ", response.result,
                       "\nmessage: ", response.message);
        // Keeps the refused nickname, taken from the request, before the login screen opens.
        tourneyModel().cookieUtil().setProperty("nicknameSaved", request().nickname);
        tourneyModel().navigateToLoginScreen();
        // A login sent without a nickname is refused without a popup; the player just lands on the
        // login screen.
        if (request().nickname)
            showRefusal(response);
    }

    void faulted(const Fault& fault) override
    {
        logFault(fault);
        // The popup's text joins the request name, the server's host name and the fault code with
        // underscores.
        mainModel().errorPopup().show(
            concat(Request::requestName, "_", mainModel().serverHostname(), "_", fault.code));
    }
};

/// The definitions that the device keeps between runs. Their date counts only for the build that wrote them.
class DefinitionCache {
public:
    void loadInto(SpincupList& list) const
    {
        const auto definitions = store_.getData<DefinitionList>("tdefs");
        // Definitions from another build are still loaded, so there is something to work with
        // until the server answers.
        if (definitions)
            list.setDefinitionList(*definitions);
        // If the build differs, the date stays unset and makeRequest() asks from 1970 on, so the
        // server does not take the old definitions as current. The same happens when no date was
        // stored.
        if (definitions && store_.readNumber("rev") == buildNumber())
            list.setModified(store_.getData<QDateTime>("modified").value_or(QDateTime()));
    }

    void save(const SpincupDefinitionListVO& list)
    {
        store_.deleteData("schedules");
        store_.setData("tdefs", list.definitions);
        store_.setData("modified", list.modified);
        // Ties the stored date to this build; loadInto() ignores the date unless this number
        // matches.
        store_.writeNumber("rev", buildNumber());
    }

private:
    static double buildNumber() { return parseNumber(bundleSetting("build-number").value_or("")); }

    CookieUtil store_{"QRBCookie"};
};

class SpincupDefinitionListCommand final
    : public OneAtATime<PlainFaultCommand<SpincupDefinitionListEvent, SpincupDefinitionListRequest>> {
    Request makeRequest(const Event&) override
    {
        // The stored copy is read only while no valid date is held, so it cannot replace a dated
        // list that the server sent during this run.
        if (!tourneys().modified().isValid())
            cache_.loadInto(tourneys());
        const QDateTime& held = tourneys().modified();
        return {.after = held.isValid() ? held : QDateTime::fromMSecsSinceEpoch(0, Qt::UTC),
                .slotDefIds = idList(SpincupList::getAllowedDefIds())};
    }

    void succeeded(const Reply& reply, const TaskResponse&) override
    {
        // No list means that nothing is newer than the date sent, so the definitions, their date
        // and the stored copy all stay.
        if (reply.list) {
            tourneys().setDefinitionList(reply.list->definitions);
            tourneys().setModified(reply.list->modified);
            cache_.save(*reply.list);
        }
        Logging::debug("SpincupDefinitionListCommand.result(): ",
                       reply.list ? "Server returned a new list" : "No data, keeping the existing list");
        // Asked for with or without a new list, and only now, so that the definitions are in place
        // before the instances are requested.
        requestInstances();
    }

    /// A reply without a record says, like one without a list, that the definitions held are good.
    void badReply(const TaskResponse& response) override
    {
        if (response.transferObject.isNull())
            succeeded({}, response);
        else
            TaskResponder::badReply(response);
    }

    // A refusal is passed over in silence, and the instance lists are not requested from here.
    void refused(const TaskResponse&) override {}

    static void requestInstances()
    {
        tourneys().requestCurrentTourneysList();
        tourneys().requestMyTourneyList();
    }

    DefinitionCache cache_;
};

class SpincupGetCurrentTourneysCommand final
    : public OneAtATime<PlainFaultCommand<SpincupGetCurrentTourneysEvent, SpincupGetCurrentTourneysRequest>> {
    Request makeRequest(const Event&) override
    {
        // The revision comes from the last answer, so the server can tell what has changed since.
        return {.after = tourneys().tourneyListRevision(),
                .slotDefIds = idList(SpincupList::ALLOWED_SLOT_DEF_IDS)};
    }

    void succeeded(const Reply& reply, const TaskResponse&) override
    {
        Logging::debug("SpincupGetCurrentTourneysCommand.result(): New list, listChanged=",
                       reply.listChanged);
        tourneys().updateTourneyList(reply.list, reply.listChanged);
        // Stored after the list it belongs to; the next request sends it back as its starting
        // point.
        tourneys().setTourneyListRevision(reply.modified);
    }

    // Neither the list nor its revision changes, so the next request asks from the same point
    // again.
    void badReply(const TaskResponse&) override
    {
        Logging::debug("SpincupGetCurrentTourneysCommand.result(): No data, keeping the existing list");
    }

    void refused(const TaskResponse&) override {}
};

// Unlike the two list commands above, this one lets requests overlap. Its ticket goes along with
// each answer, so that the list model can weigh an answer against what it has learned since the
// request left.
class SpincupGetMyTourneysCommand final
    : public TaskCommand<SpincupGetMyTourneysEvent, SpincupGetMyTourneysRequest> {
public:
    void execute(const Event& event) override
    {
        Logging::debug("SpincupGetMyTourneysCommand.execute()");
        // Taken before sending, so that it marks when the question was asked and not when the
        // answer came.
        ticket_ = tourneys().moments().listAsked();
        send({.sessionID = event.sessionID});
    }

private:
    void received(const std::optional<TaskResponse>& response) override
    {
        TaskResponder::received(response);
        // Noted here because failed() receives only a message. No response at all, or one without
        // a result, leaves this false and so counts as lost.
        isRefusal_ = response && response->result && response->result != TaskResult::OK;
    }

    /// Requests overlap, and the server may have built this answer before others that came first.
    void succeeded(const Reply& reply, const TaskResponse&) override
    {
        // Reported before the session check, so that the catch-up learns of the answer even when
        // its contents are dropped.
        tourneys().catchUp().listed(ticket_);
        if (isOfEndedSession())
            return;
        // An empty list is a real answer: it clears the statuses on show, again subject to the
        // ticket.
        if (reply.list.empty()) {
            Logging::debug("SpincupGetMyTourneysCommand.result() - The player has no more active tourneys");
            return tourneys().resetAllPlayerStatusInList(ticket_);
        }
        tourneys().setAllPlayerStatusInList(reply.list, ticket_);
        // A play-on or a spin whose answer was lost shows only now.
        tourneyServer().showListedStatus();
    }

    void badReply(const TaskResponse&) override
    {
        Logging::error("SpincupGetMyTourneysCommand.result() - No data returned");
    }

    void refused(const TaskResponse&) override {}
    // Only logged: this request opens no popup when the network fails.
    void faulted(const Fault& fault) override { logFault(fault); }

    /// A refusal would come again. Anything else may be the network's doing.
    void failed(const QString&) override
    {
        if (isRefusal_)
            tourneys().catchUp().answered(ticket_);
        else
            tourneys().catchUp().lost(ticket_);
    }

    StatusMoments::Ticket ticket_ = 0;
    bool isRefusal_ = false;
};

} // namespace

// Ties each command to the event that starts it, so this has to run before the first of these
// events is dispatched.
void addLobbyCommands(MainController& controller)
{
    controller.addNewCommand<SpincupLoginCommand>(SpincupLoginEvent::SPINCUP_LOGIN);
    controller.addNewCommand<SpincupDefinitionListCommand>(SpincupDefinitionListEvent::SPINCUP_LIST);
    controller.addNewCommand<SpincupGetCurrentTourneysCommand>(
        SpincupGetCurrentTourneysEvent::SPINCUP_GET_CURRENT_TOURNEYS);
    controller.addNewCommand<SpincupGetMyTourneysCommand>(SpincupGetMyTourneysEvent::GET_MY_TOURNEYS);
}

} // namespace spincup
