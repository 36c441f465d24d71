#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/element.h"

namespace kivrel::test {

using Journal = std::vector<std::string>;

/// An element that takes every press, and writes what happens to it into a journal.
class Probe : public Element {
public:
    Probe(std::string name, Journal& journal) : name_(std::move(name)), journal_(journal) {}
    ~Probe() override { note("freed"); }

    static Probe& add(Element& parent, std::string name, Journal& journal) {
        auto probe = std::make_unique<Probe>(std::move(name), journal);
        Probe& added = *probe;
        parent.append_child(std::move(probe));
        return added;
    }

    bool on_pointer(const PointerEvent& event) override {
        react(event.cancelled ? "cancel" : event.down ? "down" : "up");
        return true;
    }

    void on_pointer_move(const PointerEvent& /*event*/) override { react("move"); }

    bool on_key(const KeyEvent& /*event*/) override {
        react("key");
        return takes_keys;
    }

    void update(double /*dt*/) override { react("update"); }

    bool takes_keys = false;

    /// Runs at every event, before the event is noted.
    std::function<void()> reaction;

private:
    void react(const std::string& event) {
        if (reaction) reaction();
        note(event);
    }

    void note(const std::string& event) { journal_.push_back(name_ + " " + event); }

    std::string name_;
    Journal& journal_;
};

} // namespace kivrel::test
