#pragma once

#include "platform/runtime/Observable.h"

/// An observable that QML sets: an input of a widget.
#define SPINCUP_INPUT(Type, name, setter, ...)                                                               \
    Q_PROPERTY(Type name READ name WRITE setter NOTIFY name##Changed)                                        \
    SPINCUP_OBSERVABLE(Type, name, setter, __VA_ARGS__)
