// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace nubo::boundedjson {

/// Deeper than this, a stored value is not one this program wrote: arrays and
/// objects nested further are refused, so nothing that walks a value later (a
/// copy, a dump) can run out of stack.
inline constexpr int maxDepth = 64;

enum class Outcome { parsed, invalid, tooDeep, stopped };

/// What else a parse does besides building the value.
struct Options {
    int maxDepth = boundedjson::maxDepth;
    /// Asked now and then during a long parse; false stops it.
    std::function<bool()> keepGoing;
    /// When set, receives the keys of the top-level object in the order they appear.
    std::vector<std::string> *topLevelKeys = nullptr;
};

namespace detail {

// The library's own tree builder, with a depth count, the key order and a way to stop.
template <class Json>
class Reader {
public:
    Reader(Json &out, const Options &options) : m_dom(out, false), m_options(options) {}

    bool null() { return tick() && m_dom.null(); }
    bool boolean(bool v) { return tick() && m_dom.boolean(v); }
    bool number_integer(typename Json::number_integer_t v) { return tick() && m_dom.number_integer(v); }
    bool number_unsigned(typename Json::number_unsigned_t v) { return tick() && m_dom.number_unsigned(v); }
    bool number_float(typename Json::number_float_t v, const typename Json::string_t &s)
    {
        return tick() && m_dom.number_float(v, s);
    }
    bool string(typename Json::string_t &v) { return tick() && m_dom.string(v); }
    bool binary(typename Json::binary_t &v) { return tick() && m_dom.binary(v); }
    bool start_object(std::size_t n) { return enter() && m_dom.start_object(n); }
    bool key(typename Json::string_t &k)
    {
        if (m_depth == 1 && m_options.topLevelKeys)
            m_options.topLevelKeys->push_back(k);
        return m_dom.key(k);
    }
    bool end_object()
    {
        --m_depth;
        return m_dom.end_object();
    }
    bool start_array(std::size_t n) { return enter() && m_dom.start_array(n); }
    bool end_array()
    {
        --m_depth;
        return m_dom.end_array();
    }
    template <class Exception>
    bool parse_error(std::size_t position, const std::string &token, const Exception &e)
    {
        return m_dom.parse_error(position, token, e);
    }

    Outcome stoppedBy() const { return m_stoppedBy; }

private:
    bool enter()
    {
        if (++m_depth > m_options.maxDepth) {
            m_stoppedBy = Outcome::tooDeep;
            return false;
        }
        return tick();
    }
    bool tick()
    {
        if (m_options.keepGoing && (++m_events & 0xffff) == 0 && !m_options.keepGoing()) {
            m_stoppedBy = Outcome::stopped;
            return false;
        }
        return true;
    }

    nlohmann::detail::json_sax_dom_parser<Json> m_dom;
    const Options &m_options;
    int m_depth = 0;
    std::uint64_t m_events = 0;
    Outcome m_stoppedBy = Outcome::invalid;
};

} // namespace detail

/// Parses the whole text into out in one linear pass. Anything but `parsed`
/// leaves out unspecified.
template <class Json>
Outcome parse(const char *begin, const char *end, Json &out, const Options &options = {})
{
    detail::Reader<Json> reader(out, options);
    if (Json::sax_parse(begin, end, &reader))
        return Outcome::parsed;
    return reader.stoppedBy();
}

} // namespace nubo::boundedjson
