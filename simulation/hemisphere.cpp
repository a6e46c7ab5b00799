// SPDX-License-Identifier: MIT
#include "simulation/hemisphere.h"

#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

#include "simulation/experiment.h"
#include "simulation/run.h"

namespace hq {
namespace {

// Below this squared length a drawn vector is drawn again: its direction
// would be made of few distinct steps of the cube's 2^-52 grid. The ball
// left out is centred, so the directions kept stay uniform; it holds a
// share (1/32)^d of the ball.
constexpr double kMinSquaredLength = 0x1.0p-10;

// A point whose dot product with a candidate's unit normal lies within
// kTie of zero counts as on the hyperplane, so in the closed half-space on
// either side. The rounding in a normal found by elimination with complete
// pivoting, and in a dot product of unit vectors in up to six dimensions,
// stays below 1e-14: the d - 1 points a candidate passes through always
// count as on it, and an exact tie (a point on the hyperplane, which has
// probability zero, as a gap of exactly half a turn has on the circle)
// counts as inside, as the closed half-space wants. A failure that comes
// within 1e-12 of a success may be called one; for random points that
// happens far less often than once in 10^9 trials.
constexpr double kTie = 0x1.0p-40;

// A vector orthogonal to the d - 1 points P[S[0]], ..., P[S[d-2]]: their
// matrix brought to echelon form with complete pivoting (backward stable,
// so the points lie on the hyperplane up to rounding, however ill
// conditioned), the last pivot column's unknown set to 1. False when the
// points are linearly dependent, as only points out of general position
// are: such a hyperplane is none of the candidates.
bool NormalTo(const double* P, const int* S, int d, double* normal) {
  const int m = d - 1;
  double a[kMaxDimension - 1][kMaxDimension];
  int col[kMaxDimension];
  for (int j = 0; j < d; ++j) col[j] = j;
  for (int i = 0; i < m; ++i)
    for (int j = 0; j < d; ++j) a[i][j] = P[S[i] * d + j];
  for (int k = 0; k < m; ++k) {
    int row = k, pc = k;
    double best = 0;
    for (int i = k; i < m; ++i)
      for (int j = k; j < d; ++j)
        if (std::fabs(a[i][col[j]]) > best) {
          best = std::fabs(a[i][col[j]]);
          row = i;
          pc = j;
        }
    if (best == 0) return false;
    if (row != k)
      for (int j = 0; j < d; ++j) std::swap(a[row][j], a[k][j]);
    std::swap(col[k], col[pc]);
    for (int i = k + 1; i < m; ++i) {
      const double f = a[i][col[k]] / a[k][col[k]];
      for (int j = k + 1; j < d; ++j) a[i][col[j]] -= f * a[k][col[j]];
    }
  }
  normal[col[m]] = 1;
  for (int k = m - 1; k >= 0; --k) {
    double s = a[k][col[m]];
    for (int j = k + 1; j < m; ++j) s += a[k][col[j]] * normal[col[j]];
    normal[col[k]] = -s / a[k][col[k]];
  }
  return true;
}

// Which side of the hyperplane with normal w holds every point: +1 the
// side w points to, -1 the other, 0 neither; ties (kTie) count as inside.
int SideOfAll(const double* P, int n, int d, const double* w) {
  double w2 = 0;
  for (int k = 0; k < d; ++k) w2 += w[k] * w[k];
  const double tie = kTie * std::sqrt(w2);
  bool above = true, below = true;
  for (int i = 0; i < n && (above || below); ++i) {
    double dot = 0;
    for (int k = 0; k < d; ++k) dot += P[i * d + k] * w[k];
    above = above && dot >= -tie;
    below = below && dot <= tie;
  }
  return above ? 1 : below ? -1 : 0;
}

bool OnOneSide(const double* P, int n, int d, const double* w) { return SideOfAll(P, n, d, w) != 0; }

// For n <= d points: the normal w in their span with w . p = 1 for each
// (their Gram matrix solved by elimination with partial pivoting), so that
// every point lies strictly inside the hemisphere. False when the points
// are linearly dependent.
bool EqualProducts(const double* P, int n, int d, double* w) {
  double g[kMaxDimension][kMaxDimension + 1];
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) {
      g[i][j] = 0;
      for (int k = 0; k < d; ++k) g[i][j] += P[i * d + k] * P[j * d + k];
    }
    g[i][n] = 1;
  }
  for (int k = 0; k < n; ++k) {
    int row = k;
    for (int i = k + 1; i < n; ++i)
      if (std::fabs(g[i][k]) > std::fabs(g[row][k])) row = i;
    if (std::fabs(g[row][k]) < 1e-9) return false;
    for (int j = 0; j <= n; ++j) std::swap(g[row][j], g[k][j]);
    for (int i = k + 1; i < n; ++i) {
      const double f = g[i][k] / g[k][k];
      for (int j = k; j <= n; ++j) g[i][j] -= f * g[k][j];
    }
  }
  double c[kMaxDimension];
  for (int i = n - 1; i >= 0; --i) {
    double s = g[i][n];
    for (int j = i + 1; j < n; ++j) s -= g[i][j] * c[j];
    c[i] = s / g[i][i];
  }
  for (int k = 0; k < d; ++k) {
    w[k] = 0;
    for (int i = 0; i < n; ++i) w[k] += c[i] * P[i * d + k];
  }
  return true;
}

// For dependent points (n <= d, out of general position): an axis with the
// points' span taken out, orthogonal to every point, so that all lie on
// the boundary. Some axis keeps at least 1/d of its length squared.
void OrthogonalToAll(const double* P, int n, int d, double* w) {
  double basis[kMaxDimension][kMaxDimension];
  int rank = 0;
  for (int i = 0; i < n; ++i) {  // the points' span, orthonormal
    double* b = basis[rank];
    for (int k = 0; k < d; ++k) b[k] = P[i * d + k];
    for (int r = 0; r < rank; ++r) {
      double dot = 0;
      for (int k = 0; k < d; ++k) dot += b[k] * basis[r][k];
      for (int k = 0; k < d; ++k) b[k] -= dot * basis[r][k];
    }
    double length2 = 0;
    for (int k = 0; k < d; ++k) length2 += b[k] * b[k];
    if (length2 < 1e-18) continue;
    for (int k = 0; k < d; ++k) b[k] /= std::sqrt(length2);
    ++rank;
  }
  double best = -1;
  for (int axis = 0; axis < d; ++axis) {
    double v[kMaxDimension] = {}, length2 = 0;
    v[axis] = 1;
    for (int r = 0; r < rank; ++r)
      for (int k = 0; k < d; ++k) v[k] -= basis[r][axis] * basis[r][k];
    for (int k = 0; k < d; ++k) length2 += v[k] * v[k];
    if (length2 > best) {
      best = length2;
      for (int k = 0; k < d; ++k) w[k] = v[k];
    }
  }
}

void CheckPoints(int dimension, int points) {
  if (dimension < kMinDimension || dimension > kMaxDimension)
    throw std::invalid_argument("The dimension must lie between 2 and 6, not " + std::to_string(dimension));
  if (points < kMinPoints || points > kMaxPoints)
    throw std::invalid_argument("The point count must lie between 1 and 10, not " + std::to_string(points));
}

}  // namespace

double HemisphereAnswer(int dimension, int points) {
  CheckPoints(dimension, points);
  std::uint64_t sum = 0, binomial = 1;  // C(N-1, k)
  for (int k = 0; k < dimension && k < points; ++k) {
    sum += binomial;
    binomial = binomial * static_cast<std::uint64_t>(points - 1 - k) / static_cast<std::uint64_t>(k + 1);
  }
  return std::ldexp(static_cast<double>(sum), 1 - points);
}

void CheckDimension(int method, int dimension, bool otherArc, bool samples) {
  if (dimension < kMinDimension || dimension > kMaxDimension)
    throw std::invalid_argument("The dimension must lie between 2 and 6, not " + std::to_string(dimension));
  if (dimension == 2) return;
  if (method != 3)
    throw std::invalid_argument("In " + std::to_string(dimension) + " dimensions only Method 3 runs, not Method " +
                                std::to_string(method));
  if (otherArc) throw std::invalid_argument("An arc other than the semicircle takes two dimensions only");
  if (samples) throw std::invalid_argument("Sample lines are the circle's: none in more than two dimensions");
}

bool HalfSpaceTest(const double* P, int n, int d) {
  if (n <= d) return true;  // a hyperplane through d - 1 of them, or all, leaves the rest on one side
  const int m = d - 1;
  int S[kMaxDimension];
  for (int k = 0; k < m; ++k) S[k] = k;
  for (;;) {
    double normal[kMaxDimension];
    if (NormalTo(P, S, d, normal) && OnOneSide(P, n, d, normal)) return true;
    // The next d - 1 of the n points, in lexicographic order.
    int k = m - 1;
    while (k >= 0 && S[k] == n - m + k) --k;
    if (k < 0) return false;
    ++S[k];
    for (int j = k + 1; j < m; ++j) S[j] = S[j - 1] + 1;
  }
}

bool HalfSpaceNormal(const double* P, int n, int d, double* normal) {
  if (n <= d) {
    if (!EqualProducts(P, n, d, normal)) OrthogonalToAll(P, n, d, normal);
  } else {
    // HalfSpaceTest's candidates in its order: the first that holds every
    // point, turned to face them.
    const int m = d - 1;
    int S[kMaxDimension];
    for (int k = 0; k < m; ++k) S[k] = k;
    for (;;) {
      int side = 0;
      if (NormalTo(P, S, d, normal) && (side = SideOfAll(P, n, d, normal)) != 0) {
        for (int k = 0; k < d; ++k) normal[k] *= side;
        break;
      }
      int k = m - 1;
      while (k >= 0 && S[k] == n - m + k) --k;
      if (k < 0) return false;
      ++S[k];
      for (int j = k + 1; j < m; ++j) S[j] = S[j - 1] + 1;
    }
  }
  double length2 = 0;
  for (int k = 0; k < d; ++k) length2 += normal[k] * normal[k];
  for (int k = 0; k < d; ++k) normal[k] /= std::sqrt(length2);
  return true;
}

void DrawDirection(PcgRandom& rng, int d, double* u) {
  for (;;) {
    double length2 = 0;
    for (int k = 0; k < d; ++k) {
      u[k] = 2 * rng.Random() - 1;  // exact: (j - 2^52) / 2^52 for the drawn j
      length2 += u[k] * u[k];
    }
    if (length2 <= 1 && length2 >= kMinSquaredLength) {
      const double length = std::sqrt(length2);
      for (int k = 0; k < d; ++k) u[k] /= length;
      return;
    }
  }
}

void DrawTrial(PcgRandom& rng, int d, int n, double* P) {
  static const PcgRandom::Leap next(kTrialValues);
  const PcgRandom::State start = rng.CurrentState();
  for (int i = 0; i < n; ++i) DrawDirection(rng, d, P + i * d);
  rng.Resume(next.From(start));
}

std::int32_t CountHalfSpaceTrials(PcgRandom& rng, int d, int n, std::int32_t trials) {
  double P[kMaxPoints * kMaxDimension];
  std::int32_t successes = 0;
  for (std::int32_t i = 0; i < trials; ++i) {
    DrawTrial(rng, d, n, P);
    successes += HalfSpaceTest(P, n, d);
  }
  return successes;
}

void TrialPoints(std::uint64_t seed, std::uint64_t firstBlock, std::uint64_t trial, int d, int n, double* P) {
  CheckPoints(d, n);
  PcgRandom rng(0);
  rng.Seed(seed, firstBlock + trial / kBlockTrials);
  rng.Skip(trial % kBlockTrials * kTrialValues);
  DrawTrial(rng, d, n, P);
}

std::uint64_t RunHemisphere(int dimension, int points, std::uint64_t trials, std::uint64_t seed, unsigned threads) {
  ExperimentPlan plan;
  plan.method = 3;
  plan.points = points;
  plan.dimension = dimension;
  plan.trials = trials;
  plan.seed = seed;
  plan.threads = threads;
  return RunExperiment(plan).successes;
}

}  // namespace hq
