// The edit distance between two texts. Depends on: nothing.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

class Distance {
  public:
    // Insertions, deletions and substitutions needed to turn s into t.
    static int LD(const std::string& s, const std::string& t) {
        const std::size_t n = s.size(), m = t.size();
        if (n == 0) return static_cast<int>(m);
        if (m == 0) return static_cast<int>(n);
        std::vector<int> prev(m + 1), cur(m + 1);
        for (std::size_t j = 0; j <= m; ++j)
            prev[j] = static_cast<int>(j);
        for (std::size_t i = 1; i <= n; ++i) {
            cur[0] = static_cast<int>(i);
            for (std::size_t j = 1; j <= m; ++j) {
                const int cost = s[i - 1] == t[j - 1] ? 0 : 1;
                cur[j] = std::min({prev[j] + 1, cur[j - 1] + 1, prev[j - 1] + cost});
            }
            std::swap(prev, cur);
        }
        return prev[m];
    }
};
