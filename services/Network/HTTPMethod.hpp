// The methods of a request to a web service, with their names. Depends on: nothing.
#pragma once

namespace BRV::Network {

enum class HTTPMethod { GET = 0, POST = 1, DELETE = 2 };

inline constexpr HTTPMethod kHTTPMethods[] = {HTTPMethod::GET, HTTPMethod::POST, HTTPMethod::DELETE};

// "GET", "POST", "DELETE".
inline const char* HTTPMethodName(HTTPMethod m) {
    switch (m) {
    case HTTPMethod::GET:
        return "GET";
    case HTTPMethod::POST:
        return "POST";
    case HTTPMethod::DELETE:
        return "DELETE";
    }
    return "GET";
}

} // namespace BRV::Network
