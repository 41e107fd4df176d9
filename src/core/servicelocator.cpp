// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/servicelocator.h"

#include <QtGlobal>

#include <cstdlib>
#include <cxxabi.h>

namespace nubo {

namespace {
ServiceLocator *g_current = nullptr;
}

ServiceLocator::~ServiceLocator()
{
    // Popping one at a time destroys singletons newest first, so one built from another is
    // released before the one it depends on; the maps are destroyed only after this body.
    while (!m_created.empty())
        m_created.pop_back();
    // The global is cleared only if it still points at this locator.
    if (g_current == this)
        g_current = nullptr;
}

QByteArray ServiceLocator::demangle(const char *mangled)
{
    int status = 0;
    // On failure __cxa_demangle returns null with a nonzero status and the mangled text is used;
    // free on null does nothing.
    char *name = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    QByteArray out = status == 0 && name ? QByteArray(name) : QByteArray(mangled);
    std::free(name);
    return out;
}

void ServiceLocator::add(std::type_index type, Kind kind, std::function<std::shared_ptr<void>(ServiceLocator &)> build)
{
    // Registering a type again replaces its entry and forgets a built singleton's pointer; that
    // earlier instance stays in m_created until destruction.
    m_entries.insert_or_assign(type, Entry{kind, std::move(build), nullptr});
}

void *ServiceLocator::singleton(std::type_index type, const QByteArray &name)
{
    const auto it = m_entries.find(type);
    if (it == m_entries.end())
        qFatal("ServiceLocator: no registration for %s", name.constData());
    if (it->second.kind != Kind::Singleton)
        qFatal("ServiceLocator: %s is registered as a factory; use create()", name.constData());
    if (!it->second.instance) {
        // The builder may look up other types, which can rehash the map: build first.
        auto instance = it->second.build(*this);
        // Only a raw pointer is cached in the entry; the shared_ptr in m_created keeps ownership.
        void *raw = instance.get();
        // The entry is looked up again with at(type) rather than through it, since the iterator
        // may be stale after the build.
        m_entries.at(type).instance = raw;
        m_created.push_back(std::move(instance));
        return raw;
    }
    return it->second.instance;
}

void *ServiceLocator::fromFactory(std::type_index type, const QByteArray &name)
{
    const auto it = m_entries.find(type);
    if (it == m_entries.end())
        qFatal("ServiceLocator: no registration for %s", name.constData());
    if (it->second.kind != Kind::Factory)
        qFatal("ServiceLocator: %s is registered as a lazy singleton; use get()", name.constData());
    // The builder lives in m_factories; add() gave factory entries an empty build function.
    return m_factories.at(type)(*this);
}

ServiceLocator &ServiceLocator::current()
{
    // qFatal aborts, so a caller never gets a dangling reference.
    if (!g_current)
        qFatal("ServiceLocator: no locator installed");
    return *g_current;
}

void ServiceLocator::setCurrent(ServiceLocator *locator)
{
    g_current = locator;
}

} // namespace nubo
