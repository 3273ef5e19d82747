/*
 * Turns the stored consent into a request's flag, and makes the embedded provider the game's
 * advert client.
 */
#include "services/AdvertClient.h"

#include "services/ConsentFormPopup.h"
#include "services/EmbeddedAdverts.h"

namespace tibba {

AdRequest AdRequest::WithCurrentConsent() {
    return {ConsentFormPopup::personalisedAdsAllowed().Value() ? "0" : "1"};
}

AdvertClient& AdvertClient::Current() {
    return EmbeddedAdverts::Instance();
}

}  // namespace tibba
