// Dictionaries from argument lists and a random list element. Depends on: eng random.
#pragma once

#include <any>
#include <map>
#include <vector>

#include "eng/log.hpp"
#include "eng/random.hpp"

class BRVCollection {
  public:
    // A dictionary from alternating keys and values (see the next overload).
    template <class K, class V> static std::map<K, V> Dictionary(const std::vector<std::any>& args) {
        std::map<K, V> d;
        Dictionary(d, args);
        return d;
    }
    // Adds the pairs in order; stops quietly at the first that cannot be added (a wrong type, a
    // duplicate key, or a key without a value), keeping those already added.
    template <class K, class V>
    static void Dictionary(std::map<K, V>& dict, const std::vector<std::any>& args) {
        for (std::size_t i = 0; i + 1 < args.size(); i += 2) {
            const K* k = std::any_cast<K>(&args[i]);
            const V* v = std::any_cast<V>(&args[i + 1]);
            if (!k || !v || dict.count(*k)) return;
            dict.emplace(*k, *v);
        }
    }
    // A uniformly chosen element; the default value for an empty list.
    template <class T> static T Random(const std::vector<T>& list) {
        if (list.empty()) return T{};
        return list[static_cast<std::size_t>(eng::random::range(0, static_cast<int>(list.size())))];
    }
    // A typed copy of an untyped table; an entry of other types is logged and skipped.
    template <class K, class V>
    static std::map<K, V> HashtableToDictionary(const std::vector<std::pair<std::any, std::any>>& table) {
        std::map<K, V> d;
        for (const auto& [key, value] : table) {
            const K* k = std::any_cast<K>(&key);
            const V* v = std::any_cast<V>(&value);
            if (!k || !v) {
                eng::log::warning(
                    "BRVCollection.HashtableToDictionary: an entry of another type was skipped");
                continue;
            }
            d[*k] = *v;
        }
        return d;
    }
};
