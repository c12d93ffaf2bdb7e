#pragma once

#include "practice/Backend.h"

// What answers at each of the back end's addresses.

namespace spincup::practice {

struct HttpStatus {
    enum Code {
        OK = 200,
        BAD_REQUEST = 400,
        UNAUTHORIZED = 401,
        NOT_FOUND = 404,
        INTERNAL_ERROR = 500,
        UNAVAILABLE = 503
    };
};

/// About how much memory the values of one request may take. A call takes a small part of it, and a body
/// that would take more, however few its bytes, is refused before it has.
inline constexpr qsizetype MAX_DECODED_SIZE = 1 << 20;

inline constexpr auto ACCESS_TOKEN_PATH = "/social/token";
inline constexpr auto PROFILE_PATH = "/social/profile";
inline constexpr auto PICTURE_PATH = "/social/picture";

/// Throws `amf::FormatError` for a body that is no packet.
WebReply serveTasks(Backend& backend, const WebRequest& request);

WebReply servePurchaseIntent(Backend& backend, const WebRequest& request);
WebReply servePurchaseConsume(Backend& backend, const WebRequest& request);
WebReply servePurchaseFailure(Backend& backend, const WebRequest& request);

WebReply serveAccessToken(Backend& backend, const WebRequest& request);
WebReply serveProfile(Backend& backend, const WebRequest& request);
WebReply servePicture(Backend& backend, const WebRequest& request);

} // namespace spincup::practice
