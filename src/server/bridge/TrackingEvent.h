/*
 * Pairs a tag with a message for tracking, with ready-made pairs for some buttons and a text form
 * for the log.
 */
#pragma once

#include "platform/runtime/Text.h"

namespace spincup {

/// A player's action, as a hosting wrapper tracks it.
struct TrackingEvent {
    QString tag;
    QString msg;

    static TrackingEvent getTrackingEvent(const QString& eventTag, const QString& eventMsg)
    {
        // Filled by position, and both members are texts, so a change in their order would compile
        // and swap them.
        return {eventTag, eventMsg};
    }
    static TrackingEvent getHomePlayNowButtonEvent() { return {"TAP TO PLAY", "tap_to_play_from_home"}; }
    static TrackingEvent getPlayLobbyPlayButtonEvent() { return {"TAP TO PLAY", "tap_to_play_from_lobby"}; }
    static TrackingEvent getHomeCollectBonusButtonEvent()
    {
        return {"TAP TO COLLECT", "tap_to_collect_bonus Tap"};
    }

    QString toString() const { return concat("LumafoldTrackingEvent: tag=", tag, ", msg=", msg); }
};

} // namespace spincup
