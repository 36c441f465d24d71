#pragma once

namespace kivrel {

/// An operation that completes later, perhaps on another thread; its `RunL` then runs on the UI thread. Every misuse
/// of the cycle `set_active`, `notify`, `RunL` ends the process.
class CActive {
public:
    CActive();

    /// The object must not be active any more: a derived class cancels in its own destructor.
    virtual ~CActive();

    CActive(const CActive&) = delete;
    CActive& operator=(const CActive&) = delete;

    /// The operation has been started.
    void set_active();

    /// The operation has completed. The only call that another thread may make.
    void notify();

    /// Ends a pending operation, and waits for it to say so. `RunL` is not called.
    void cancel();

    bool is_active() const { return active_; }

protected:
    virtual void RunL() = 0;

    /// Makes the operation call `notify`, at once or soon, unless it has already.
    virtual void DoCancel() = 0;

private:
    friend class CActiveScheduler;

    bool active_ = false;
    int id_;
};

} // namespace kivrel
