#include "GlMessage.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The event loop, run by hand: what was scheduled runs when the test says so.
struct Loop {
    void Run()
    {
        while (!later.empty()) {
            std::vector<std::function<void()>> now;
            now.swap(later);
            for (auto& run : now)
                run();
        }
    }
    std::vector<std::function<void()>> later;
};

struct Fixture {
    Loop loop;
    std::vector<std::string> boxes;
    std::ostringstream err;
    std::function<void(const std::string&)> onBox; // what the player does while a box shows
    MessageQueue queue{[this](std::function<void()> run) { loop.later.push_back(std::move(run)); },
                       [this](const std::string& text) {
                           boxes.push_back(text);
                           if (onBox)
                               onBox(text);
                       },
                       err};
};

} // namespace

TEST(MessageQueue, BoxesOpenFromTheEventLoopOncePerText)
{
    Fixture f;
    // A paint that fails three times, as a load retried at every paint does.
    for (int paint = 0; paint < 3; ++paint)
        f.queue.Post("Problem loading 't1.png'");
    f.queue.Post("Problem loading 'DV7/t1.png'");
    // Nothing opens inside the handler; standard error has each text at once, once.
    EXPECT_TRUE(f.boxes.empty());
    EXPECT_EQ(f.err.str(),
              "Message: Problem loading 't1.png'\nMessage: Problem loading 'DV7/t1.png'\n");
    EXPECT_EQ(f.loop.later.size(), 1u);

    f.loop.Run();
    EXPECT_EQ(f.boxes, (std::vector<std::string>{"Problem loading 't1.png'",
                                                 "Problem loading 'DV7/t1.png'"}));
    // Said once per run, even after the box was closed.
    f.queue.Post("Problem loading 't1.png'");
    f.loop.Run();
    EXPECT_EQ(f.boxes.size(), 2u);
}

TEST(MessageQueue, WhatWaitsForTheBoxRunsAfterItAndEvenWhenSaidBefore)
{
    Fixture f;
    std::vector<std::string> order;
    f.onBox = [&](const std::string& text) { order.push_back("box " + text); };
    f.queue.Post("quitting", [&] { order.push_back("exit"); });
    EXPECT_TRUE(order.empty());
    f.loop.Run();
    EXPECT_EQ(order, (std::vector<std::string>{"box quitting", "exit"}));
    // The same text again: no box, but the exit still comes.
    f.queue.Post("quitting", [&] { order.push_back("exit again"); });
    f.loop.Run();
    EXPECT_EQ(order.back(), "exit again");
    EXPECT_EQ(f.boxes.size(), 1u);
}

TEST(MessageQueue, MessagesThatComeWhileABoxShowsWaitForIt)
{
    Fixture f;
    // The box's own loop paints the windows behind it, and a paint reports again.
    f.onBox = [&](const std::string& text) {
        if (text == "first") {
            f.queue.Post("second");
            f.loop.Run(); // the box's loop
            EXPECT_EQ(f.boxes.size(), 1u) << "a box opened over a box";
        }
    };
    f.queue.Post("first");
    f.loop.Run();
    EXPECT_EQ(f.boxes, (std::vector<std::string>{"first", "second"}));
}

TEST(MessageQueue, AtTheEndMessagesOnlyGoToStandardError)
{
    Fixture f;
    f.queue.Post("before the end");
    f.queue.End(); // the windows are going before the loop came round
    bool exited = false;
    f.queue.Post("during the end", [&] { exited = true; });
    f.loop.Run();
    EXPECT_TRUE(f.boxes.empty());
    EXPECT_TRUE(exited);
    EXPECT_EQ(f.err.str(), "Message: before the end\nMessage: during the end\n");
}
