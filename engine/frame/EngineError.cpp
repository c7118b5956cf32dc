/*
 * Turns whatever exception is being handled into an ErrorRecord with a run-time number, by
 * rethrowing it and matching the most specific known type first.
 */
#include "engine/frame/EngineError.h"

#include <exception>
#include <new>

#include "platform/component/ComError.h"
#include "platform/db/Error.h"

namespace engine {

ErrorRecord currentErrorRecord() {
    try {
        // Rethrowing when nothing is being handled calls std::terminate, so this works only inside
        // catch blocks.
        throw;
    } catch (const EngineError& e) {
        return {e.number(), e.what(), e.line()};
    } catch (const platform::db::Error& e) {
        return {e.number(), e.what(), 0};
    } catch (const platform::component::ComError& e) {
        return {e.code(), e.what(), 0};
    } catch (const std::bad_alloc&) {
        return {kErrOutOfMemory, "Out of memory", 0};
    } catch (const std::out_of_range& e) {
        // Caught ahead of std::exception, which would otherwise record it as error 5.
        return {kErrSubscriptOutOfRange, e.what(), 0};
    } catch (const std::exception& e) {
        return {kErrInvalidArgument, e.what(), 0};
    } catch (...) {
        return {kErrInvalidArgument, "Invalid procedure call or argument", 0};
    }
}

}  // namespace engine
