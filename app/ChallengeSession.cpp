/*
 * Holds the one challenge session, made empty on the first call and shared by reference.
 */
#include "app/ChallengeSession.h"

std::optional<TChallengeSession>& ChallengeSession() {
    static std::optional<TChallengeSession> session;
    return session;
}

const TChallengeSession* ActiveChallenge() {
    const std::optional<TChallengeSession>& session = ChallengeSession();
    return session ? &*session : nullptr;
}
