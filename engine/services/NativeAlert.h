#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

// A native alert dialog: a title, a message and one action; the action's callback and then the
// dismiss callback run when the player closes it.
class NativeAlert {
 public:
  virtual ~NativeAlert() = default;
  virtual void Show(std::string_view title, std::string_view message, std::string_view action,
                    std::function<void()> onAction, std::function<void()> onDismiss) = 0;
  virtual bool isShowing() const = 0;
};

enum class ReviewError : int { NoError = 0, NoStore = 1, InvalidRequest = 2, Unknown = 3 };
std::string_view ReviewErrorName(ReviewError error);

// The store's in-app review flow: a request that yields the review information, then a launch.
class InAppReview {
 public:
  struct Info {
    int id = 0;
  };
  virtual ~InAppReview() = default;
  virtual void RequestReviewFlow(std::function<void(ReviewError, Info)> done) = 0;
  virtual void LaunchReviewFlow(Info info, std::function<void(bool success, bool done)> finished) = 0;
};

}  // namespace engine
