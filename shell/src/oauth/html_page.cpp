// The small page the browser shows after the redirect.

#include <boost/beast/http/field.hpp>
#include <boost/beast/http/status.hpp>

#include "oauth/google_oauth.hpp"
#include "oauth/loopback_server.hpp"

namespace google_oauth {

namespace {

// Replaces the five characters that could start markup or end a quoted attribute with entities;
// every other byte, including UTF-8, is copied as is.
std::string escape_html(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char character : text) {
        switch (character) {
            case '&':
                escaped += "&amp;";
                break;
            case '<':
                escaped += "&lt;";
                break;
            case '>':
                escaped += "&gt;";
                break;
            case '"':
                escaped += "&quot;";
                break;
            case '\'':
                escaped += "&#39;";
                break;
            default:
                escaped.push_back(character);
        }
    }
    return escaped;
}

}  // namespace

std::string render_html_page(std::string_view title, std::string_view message) {
    // The title is escaped once and used twice, in the title element and the heading.
    const std::string safe_title = escape_html(title);
    std::string page;
    // Room for the fixed markup plus the title twice; escaping can make the message longer than
    // reserved, which only costs a reallocation.
    page.reserve(640 + safe_title.size() * 2 + message.size());
    page += "<!doctype html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>";
    page += safe_title;
    page +=
        "</title>\n<style>\n"
        "html,body{height:100%;margin:0}\n"
        "body{display:flex;align-items:center;justify-content:center;"
        "font-family:system-ui,-apple-system,\"Segoe UI\",Roboto,\"Helvetica Neue\",Arial,sans-serif;"
        "background:#F8FAF9;color:#0F172A}\n"
        ".card{text-align:center;padding:2rem}\n"
        "</style>\n</head>\n<body>\n<div class=\"card\">\n<h2>";
    page += safe_title;
    page += "</h2>\n<p>";
    page += escape_html(message);
    page += "</p>\n</div>\n</body>\n</html>\n";
    return page;
}

void respond_html(pending_request& request, unsigned status, std::string_view title,
                  std::string_view message) {
    boost::beast::http::response<boost::beast::http::string_body> response;
    response.result(status);
    // The charset matches the meta tag in the page, so browsers read the escaped text as UTF-8.
    response.set(boost::beast::http::field::content_type, "text/html; charset=utf-8");
    response.body() = render_html_page(title, message);
    // send fixes the HTTP version, turns keep-alive off, sets Content-Length and then closes the
    // connection.
    request.send(std::move(response));
}

}  // namespace google_oauth
