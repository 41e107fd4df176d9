// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>

#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace nubo {

/// A registry keyed by type. Lazy singletons are built on first lookup and live as
/// long as the locator; factories build a new instance on every create().
/// Looking up a type that was never registered is a programming error and aborts.
class ServiceLocator {
public:
    template <typename T>
    using Builder = std::function<std::unique_ptr<T>(ServiceLocator &)>;

    ServiceLocator() = default;
    ServiceLocator(const ServiceLocator &) = delete;
    ServiceLocator &operator=(const ServiceLocator &) = delete;
    ~ServiceLocator();

    template <typename T>
    void registerLazySingleton(Builder<T> builder)
    {
        add(typeid(T), Kind::Singleton,
            [b = std::move(builder)](ServiceLocator &l) -> std::shared_ptr<void> { return std::shared_ptr<T>(b(l)); });
    }

    template <typename T>
    void registerFactory(Builder<T> builder)
    {
        m_factories[typeid(T)] = [b = std::move(builder)](ServiceLocator &l) -> void * { return b(l).release(); };
        add(typeid(T), Kind::Factory, {});
    }

    /// The one instance of a lazy singleton, built now if this is the first lookup.
    template <typename T>
    [[nodiscard]] T &get()
    {
        return *static_cast<T *>(singleton(typeid(T), typeName<T>()));
    }

    /// A new instance from a factory registration; the caller owns it.
    template <typename T>
    [[nodiscard]] std::unique_ptr<T> create()
    {
        return std::unique_ptr<T>(static_cast<T *>(fromFactory(typeid(T), typeName<T>())));
    }

    template <typename T>
    [[nodiscard]] bool isRegistered() const
    {
        return m_entries.contains(typeid(T));
    }

    /// The process-wide locator the running app installs; QML-created controllers
    /// take their collaborators from it.
    static ServiceLocator &current();
    static void setCurrent(ServiceLocator *locator);

private:
    enum class Kind { Singleton, Factory };
    struct Entry {
        Kind kind;
        std::function<std::shared_ptr<void>(ServiceLocator &)> build;
        void *instance = nullptr; // owned by m_created
    };

    template <typename T>
    static QByteArray typeName()
    {
        return demangle(typeid(T).name());
    }
    static QByteArray demangle(const char *mangled);

    void add(std::type_index type, Kind kind, std::function<std::shared_ptr<void>(ServiceLocator &)> build);
    void *singleton(std::type_index type, const QByteArray &name);
    void *fromFactory(std::type_index type, const QByteArray &name);

    std::unordered_map<std::type_index, Entry> m_entries;
    std::unordered_map<std::type_index, std::function<void *(ServiceLocator &)>> m_factories;
    // Built singletons in order of creation; torn down in reverse so dependents go first.
    std::vector<std::shared_ptr<void>> m_created;
};

} // namespace nubo
