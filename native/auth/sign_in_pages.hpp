#pragma once

#include <string>

namespace pelmora::auth {

inline constexpr const char* kPageTitle = "Pelmora Authentication";
inline constexpr const char* kAuthenticating = "Authenticating...";
inline constexpr const char* kPleaseWait = "Please wait while we log you in.";
inline constexpr const char* kLoginSuccessful = "Login Successful";
inline constexpr const char* kCloseThisTab = "You can now close this tab and return to the app.";
inline constexpr const char* kLoginFailed = "Login Failed";
inline constexpr const char* kSomethingWentWrong = "Something went wrong.";
inline constexpr const char* kErrorSendingToken = "Error sending token to app.";
inline constexpr const char* kNoTokenInUrl = "No token or code found in URL.";
inline constexpr const char* kNoIdentityToken = "No identity token received.";

// The page that Google's redirect opens: it reads the code from the query (or an identity token
// from the fragment) with the attempt's state, posts them to "/callback" and shows the outcome.
const std::string& google_sign_in_page();

// The pages that end an Apple redirect; both close the window two seconds after loading.
const std::string& apple_success_page();
const std::string& apple_failure_page();

}  // namespace pelmora::auth
