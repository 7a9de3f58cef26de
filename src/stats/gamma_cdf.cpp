// Boost.Math reports its errors here through handlers of our own (the
// user_error policy): its own throwing handlers format their messages with
// iostreams, which would be the only ones the web page links.
#include "stats/gamma_cdf.h"

// Every error of Boost.Math goes to the handlers below, also where it rounds
// or truncates with its default policy inside.
#define BOOST_MATH_DOMAIN_ERROR_POLICY user_error
#define BOOST_MATH_POLE_ERROR_POLICY user_error
#define BOOST_MATH_OVERFLOW_ERROR_POLICY user_error
#define BOOST_MATH_EVALUATION_ERROR_POLICY user_error
#define BOOST_MATH_ROUNDING_ERROR_POLICY user_error
#define BOOST_MATH_INDETERMINATE_RESULT_ERROR_POLICY user_error

#include <boost/math/special_functions/erf.hpp>
#include <boost/math/special_functions/gamma.hpp>
#include <cmath>

namespace tvx {
namespace {
// Boost's evaluation gave up: the handlers below throw it, gamma_cdf takes it.
struct EvaluationFailed {};
}  // namespace
}  // namespace tvx

// The handlers of the user_error policy, declared by Boost.Math.
namespace boost::math::policies {

template <class T>
T user_domain_error(const char*, const char*, const T&) {
    throw tvx::EvaluationFailed{};
}
template <class T>
T user_pole_error(const char*, const char*, const T&) {
    throw tvx::EvaluationFailed{};
}
template <class T>
T user_overflow_error(const char*, const char*, const T&) {
    throw tvx::EvaluationFailed{};
}
template <class T>
T user_evaluation_error(const char*, const char*, const T&) {
    throw tvx::EvaluationFailed{};
}
template <class T, class TargetType>
T user_rounding_error(const char*, const char*, const T&, const TargetType&) {
    throw tvx::EvaluationFailed{};
}
template <class T>
T user_indeterminate_result_error(const char*, const char*, const T&) {
    throw tvx::EvaluationFailed{};
}

}  // namespace boost::math::policies

namespace tvx {
namespace {

namespace policies = boost::math::policies;

// Results rather than errors, for the stand-in below.
using Quiet = policies::policy<policies::domain_error<policies::ignore_error>,
                               policies::overflow_error<policies::ignore_error>,
                               policies::evaluation_error<policies::ignore_error>>;

// 1 - 1/(9a) and 1/(9a): the mean and variance of (X / a)^(1/3) for X of
// shape a, near enough normal once a is large.
double wilson_hilferty(double shape, double x) {
    double variance = 1.0 / (9.0 * shape);
    double z = (std::cbrt(x / shape) - (1.0 - variance)) / std::sqrt(variance);
    return 0.5 * boost::math::erfc(-z / std::sqrt(2.0), Quiet());
}

double within_unit(double p) {
    if (!(p > 0.0)) return 0.0;  // a NaN too
    return p < 1.0 ? p : 1.0;
}

}  // namespace

double gamma_cdf(double shape, double x) {
    if (!std::isfinite(shape) || !(shape > 0.0) || !(x > 0.0)) return 0.0;
    if (std::isinf(x)) return 1.0;
    try {
        return within_unit(boost::math::gamma_p(shape, x));
    } catch (const EvaluationFailed&) {
        // the series ran out of iterations: only very large shapes get here
        return within_unit(wilson_hilferty(shape, x));
    }
}

double gamma_fit_at(double ee, int i) {
    return gamma_cdf(ee, ee * i * 0.01);
}

}  // namespace tvx
