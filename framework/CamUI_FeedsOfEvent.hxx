// One press of "Feeds and Speeds" opens one feeds dialog. An operation
// dialog that answers the press itself, before its bases see the same
// event, keeps the answer for them until the event is over: their own
// handling of the press then takes it instead of opening the dialog again.
#pragma once

#include <optional>

namespace Velkor::CamUI {

class FeedsOfEvent {
public:
    // Spans the handling of one event; the answer goes with it.
    class Scope {
    public:
        explicit Scope(FeedsOfEvent& feeds) : m_feeds(feeds) {}
        ~Scope() { m_feeds.m_answer.reset(); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        FeedsOfEvent& m_feeds;
    };

    // Keeps the feeds dialog's answer for the rest of the event; answers it.
    int Keep(int answer)
    {
        m_answer = answer;
        return answer;
    }
    // The answer of this event's feeds dialog, once it was opened.
    std::optional<int> Kept() const { return m_answer; }

private:
    std::optional<int> m_answer;
};

} // namespace Velkor::CamUI
