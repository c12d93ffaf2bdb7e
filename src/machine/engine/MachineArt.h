#pragma once

#include "platform/clips/Clip.h"
#include "platform/runtime/Logging.h"

namespace spincup {

/// Finds the children of a machine's cabinet by path. One that is missing, or of another class, is null.
class MachineArt {
public:
    explicit MachineArt(const Clip& root) : root_(root) {}

    const Movie* movie() const { return root_.movie(); }

    template <typename T = Clip>
    T* optional(const QString& path) const
    {
        return root_.child<T>("slotmachineHolder." + path);
    }

    /// Logs what is missing; the machine plays on without it.
    template <typename T = Clip>
    T* required(const QString& path) const
    {
        T* child = optional<T>(path);
        if (!child)
            Logging::error("MachineArt.required(): The machine's art has no ", path);
        return child;
    }

    template <typename T>
    std::vector<T*> allOrNone(const QStringList& paths) const
    {
        std::vector<T*> children;
        for (const QString& path : paths) {
            if (!children.emplace_back(optional<T>(path)))
                return {};
        }
        return children;
    }

private:
    const Clip& root_;
};

} // namespace spincup
