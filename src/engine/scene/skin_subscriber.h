#pragma once

namespace kivrel {

class Properties;

/// Something built from a bundle's skin or texts that rebuilds itself when they are replaced.
/// It is subscribed for as long as it lives; the bundle must outlive it.
class SkinSubscriber {
public:
    explicit SkinSubscriber(Properties& bundle);
    virtual ~SkinSubscriber();
    SkinSubscriber(const SkinSubscriber&) = delete;
    SkinSubscriber& operator=(const SkinSubscriber&) = delete;

    virtual void reload_skin(Properties& bundle) = 0;

protected:
    Properties& bundle() const { return bundle_; }

private:
    Properties& bundle_;
};

} // namespace kivrel
