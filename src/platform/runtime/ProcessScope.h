#pragma once

#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

namespace spincup {

class Scheduler;

/// Owns all process-wide state, one object per type. `main` makes one, and every test a fresh one.
/// Objects end in the reverse order of their making, the scheduler last. For the event loop's thread only.
class ProcessScope {
public:
    explicit ProcessScope(std::unique_ptr<Scheduler> scheduler);
    ~ProcessScope();
    ProcessScope(const ProcessScope&) = delete;
    ProcessScope& operator=(const ProcessScope&) = delete;

    static Scheduler& scheduler();
    /// Whether there is one now.
    static bool isOpen();

    /// The one `T`, made on first use. A singleton keeps its constructor private and befriends this class.
    /// An interface names the `Default` that serves unless another implementation has been provided.
    template <typename T, typename Default = T>
    static T& instance()
    {
        T* existing = find<T>();
        return existing ? *existing : provide<T>(std::unique_ptr<T>(new Default));
    }

    /// Installs the implementation of the interface `T`, which is how a lower layer reaches an upper one.
    /// A later one takes the place of an earlier one.
    template <typename T, typename Implementation>
    static Implementation& provide(std::unique_ptr<Implementation> implementation)
    {
        Implementation& provided = *implementation;
        add(typeid(T), std::shared_ptr<T>(std::move(implementation)));
        return provided;
    }

    /// The one `T`, or null while none has been made or provided.
    template <typename T>
    static T* find()
    {
        return static_cast<T*>(lookUp(typeid(T)));
    }

private:
    static void add(std::type_index type, std::shared_ptr<void> object);
    static void* lookUp(std::type_index type);

    std::unique_ptr<Scheduler> scheduler_;
    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> objects_;
};

} // namespace spincup
