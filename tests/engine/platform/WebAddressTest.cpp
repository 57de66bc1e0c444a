// The store opener hands on web pages only.
#include "engine/platform/WebAddress.h"

#include <gtest/gtest.h>

namespace {

TEST(WebAddressTest, OnlyHttpAndHttpsPagesAreOpened) {
    struct Case {
        const char* address;
        bool web;
    };
    for (const Case c : {Case{"https://play.example.com/store?id=1", true},
                         {"http://example.com", true},
                         {"https://", true},
                         {"file:///etc/passwd", false},
                         {"javascript:alert(1)", false},
                         {"ftp://example.com", false},
                         {"mailto:someone@example.com", false},
                         {"/usr/bin/xterm", false},
                         {"", false},
                         {"https:", false},
                         {"http:/example.com", false},
                         {" https://example.com", false},
                         {"httpsx://example.com", false},
                         {"xhttps://example.com", false}}) {
        // The quotes make an empty address or a leading space visible in the failure message.
        EXPECT_EQ(eng::isWebAddress(c.address), c.web) << '"' << c.address << '"';
    }
}

}  // namespace
