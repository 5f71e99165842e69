// The save database's full-screen message: a pale panel over the whole
// display with the message and, when offered, one button. It has no close
// and stays on top of everything until the app is started again.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "runtime/display.hpp"
#include "runtime/events.hpp"
#include "runtime/text.hpp"
#include "system/OneSQL.hpp"

namespace tovemarsh {

class Main;

class DbErrorOverlay : public DbErrorView {
public:
    explicit DbErrorOverlay(Main& main);
    ~DbErrorOverlay() override;

    void show(const std::string& messageHtml, const std::string& buttonHtml,
              std::function<void()> onTap) override;

    // For the drive tool and tests.
    const std::shared_ptr<rt::Sprite>& container() const { return container_; }
    const std::shared_ptr<rt::TextField>& messageField() const { return message_; }
    const std::shared_ptr<rt::Sprite>& button() const { return button_; }

private:
    void build();
    void keepOnTop();

    Main& main_;
    std::shared_ptr<rt::Sprite> container_;
    std::shared_ptr<rt::Shape> panel_;
    std::shared_ptr<rt::TextField> message_;
    std::shared_ptr<rt::Sprite> button_;
    std::shared_ptr<rt::Shape> buttonBack_;
    std::shared_ptr<rt::TextField> buttonLabel_;
    std::function<void()> errLastFunc_;
    rt::Subscription tap_;
    rt::Subscription frame_;
};

} // namespace tovemarsh
