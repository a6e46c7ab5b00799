// SPDX-License-Identifier: MIT
// "Watch the trials" on the sphere: a trial's points on a sphere drawn in
// perspective on the view's canvas, turned by dragging it (mouse, pen or
// touch) and by the arrow keys while it has the focus; for a success the
// hemisphere the engine found, shaded, with its boundary great circle; for
// a failure the edges of the points' hull, which holds the centre. The
// engine decides (hq_watch_start in three dimensions); this only draws and
// words it. A classic script for the page; its pure parts (the turn, the
// projection, the words) load in node too.
'use strict';

const HemiquestWatchSphere = (() => {
  const texts = typeof HemiquestTexts !== 'undefined' ? HemiquestTexts : require('./page-texts.js');
  const fill = (pattern, ...values) => texts.fill(pattern, values.map(String));
  // The eye's distance from the centre, in radii: near enough that the
  // front looks nearer, far enough that nothing looks bent.
  const kEye = 4.5;
  const kKeyTurn = Math.PI / 18;  // an arrow key turns the sphere 10 degrees
  const kDragTurn = Math.PI / 240;  // per CSS pixel dragged
  // The first view: the equator a little from above, a meridian to the side.
  const kFirstTurn = { yaw: -0.45, pitch: 0.35 };

  // ---- The turn: a rotation matrix, rows of three; the points' own
  // coordinates (x, y, z) map to the viewer's (right, up, towards the eye).

  const multiply = (A, B) => A.map((row) => [0, 1, 2].map((j) => row[0] * B[0][j] + row[1] * B[1][j] +
                                                                 row[2] * B[2][j]));
  const apply = (R, p) => R.map((row) => row[0] * p[0] + row[1] * p[1] + row[2] * p[2]);
  // About the viewer's vertical axis (a drag or an arrow to the side) and
  // its horizontal one (up and down).
  const aboutUp = (a) => [[Math.cos(a), 0, Math.sin(a)], [0, 1, 0], [-Math.sin(a), 0, Math.cos(a)]];
  const aboutSide = (a) => [[1, 0, 0], [0, Math.cos(a), -Math.sin(a)], [0, Math.sin(a), Math.cos(a)]];
  const firstRotation = () => multiply(aboutSide(kFirstTurn.pitch), aboutUp(kFirstTurn.yaw));
  // Turned by `side` radians about the vertical and `up` about the horizontal.
  const turned = (R, side, up) => multiply(aboutSide(up), multiply(aboutUp(side), R));

  // Where a point q in the viewer's coordinates falls on a picture whose
  // outline is a circle of radius `o.outline` about (cx, cy): x right, y down.
  function project(q, o) {
    const s = kEye / (kEye - q[2]);
    return { x: o.cx + o.scale * q[0] * s, y: o.cy - o.scale * q[1] * s, s };
  }
  // A point of the sphere is in front where the eye sees it: z > 1/kEye.
  const inFront = (q) => q[2] > 1 / kEye;

  // Two unit vectors that span the plane through the centre at right
  // angles to the unit vector n.
  function planeOf(n) {
    const a = Math.abs(n[0]) < 0.9 ? [1, 0, 0] : [0, 1, 0];
    const dot = a[0] * n[0] + a[1] * n[1] + a[2] * n[2];
    const u = [a[0] - dot * n[0], a[1] - dot * n[1], a[2] - dot * n[2]];
    const lu = Math.hypot(...u);
    const uu = u.map((x) => x / lu);
    const v = [n[1] * uu[2] - n[2] * uu[1], n[2] * uu[0] - n[0] * uu[2], n[0] * uu[1] - n[1] * uu[0]];
    return [uu, v];
  }

  // ---- The words.

  // The verdict and its reason, as the circle's reasonOf gives them.
  function reasonOf(trial, w, s) {
    const verdict = { success: trial.success, word: trial.success ? w.verdictSuccess : w.verdictFail };
    const text = trial.success ? s.whySuccess : trial.points.length === 4 ? s.whyFailureFour : s.whyFailure;
    return { verdict, text };
  }

  // A saved chart's caption on the sphere.
  function captionOf(run, w, s, methodCaption) {
    return fill(s.caption, methodCaption, texts.counted(w.captionPoints, run.points),
                texts.counted(w.captionTrials, run.count.trials), run.playSeed);
  }

  // ---- The drawing.

  // #rrggbb or #rgb as [r, g, b].
  function rgb(hex) {
    const h = hex.replace('#', '');
    const full = h.length === 3 ? [...h].map((x) => x + x).join('') : h;
    return [0, 2, 4].map((i) => parseInt(full.slice(i, i + 2), 16));
  }

  // The sphere's surface as the eye sees it, a little lit from the upper
  // left, the hemisphere of normal `n` (in the viewer's coordinates)
  // tinted: on a canvas of its own at half the picture's pixels, laid
  // under the lines. Each pixel's ray from the eye meets the sphere's front
  // at the smaller root of |E + t (X - E)| = 1.
  function surface(o, n, c, pixels) {
    const size = Math.max(2, Math.round(pixels / 2));
    const canvas = typeof OffscreenCanvas !== 'undefined' ? new OffscreenCanvas(size, size)
                                                          : Object.assign(document.createElement('canvas'),
                                                                          { width: size, height: size });
    const g = canvas.getContext('2d');
    const image = g.createImageData(size, size);
    const paper = rgb(c.paper), tint = rgb(c.good), ink = rgb(c.ink);
    const e2 = kEye * kEye, light = [-0.45, 0.55, 0.7];
    const per = o.size / size;
    for (let py = 0; py < size; ++py) {
      for (let px = 0; px < size; ++px) {
        const X = ((px + 0.5) * per - o.cx) / o.scale, Y = -((py + 0.5) * per - o.cy) / o.scale;
        const a = X * X + Y * Y + e2, disc = e2 * e2 - a * (e2 - 1);
        if (disc < 0) continue;
        const t = (e2 - Math.sqrt(disc)) / a;
        const q = [t * X, t * Y, kEye * (1 - t)];
        const lit = Math.max(0, q[0] * light[0] + q[1] * light[1] + q[2] * light[2]);
        const inside = n && q[0] * n[0] + q[1] * n[1] + q[2] * n[2] >= 0;
        // The paper, shaded towards the ink at the rim; the hemisphere's tint.
        const shade = 0.1 - 0.07 * lit;
        const k = (py * size + px) * 4;
        for (let i = 0; i < 3; ++i) {
          const base = paper[i] * (1 - shade) + ink[i] * shade;
          image.data[k + i] = Math.round(inside ? base * 0.62 + tint[i] * 0.38 : base);
        }
        image.data[k + 3] = 255;
      }
    }
    g.putImageData(image, 0, 0);
    return canvas;
  }

  // A circle on the sphere through unit vectors u and v (a great circle):
  // its front in `front` style, its back in `back` (null: not drawn).
  function greatCircle(g, o, R, u, v, front, back) {
    const steps = 144;
    const at = (k) => {
      const t = (2 * Math.PI * k) / steps;
      return apply(R, [0, 1, 2].map((i) => Math.cos(t) * u[i] + Math.sin(t) * v[i]));
    };
    for (const [style, wanted] of [[back, false], [front, true]]) {
      if (!style) continue;
      g.beginPath();
      g.strokeStyle = style.colour;
      g.lineWidth = style.width;
      g.setLineDash(style.dash || []);
      let q = at(0), drawing = false;
      for (let k = 1; k <= steps; ++k) {
        const next = at(k);
        const seen = inFront(q) && inFront(next);
        if (seen === wanted) {
          const a = project(q, o), b = project(next, o);
          if (!drawing) g.moveTo(a.x, a.y);
          g.lineTo(b.x, b.y);
          drawing = true;
        } else drawing = false;
        q = next;
      }
      g.stroke();
    }
    g.setLineDash([]);
  }

  function dot(g, x, y, r, colour, alpha) {
    g.globalAlpha = alpha;
    g.beginPath();
    g.fillStyle = colour;
    g.arc(x, y, r, 0, 2 * Math.PI);
    g.fill();
    g.globalAlpha = 1;
  }

  // The points, those behind first and faint, ringed so that the eye tells
  // them from those in front without their colour.
  function drawPoints(g, o, R, trial, c, front) {
    for (const p of trial.points) {
      const q = apply(R, p);
      if (inFront(q) !== front) continue;
      const a = project(q, o), r = o.scale * 0.045 * a.s;
      if (front) {
        dot(g, a.x, a.y, r, c.point, 1);
        g.beginPath();
        g.strokeStyle = c.paper;
        g.lineWidth = o.line;
        g.arc(a.x, a.y, r, 0, 2 * Math.PI);
        g.stroke();
      } else {
        dot(g, a.x, a.y, r, c.point, 0.35);
        g.beginPath();
        g.strokeStyle = c.point;
        g.lineWidth = o.line;
        g.arc(a.x, a.y, r, 0, 2 * Math.PI);
        g.stroke();
      }
    }
  }

  // A failure's hull: its edges, chords through the sphere, nearer ones
  // solid and farther ones dashed, and the centre it holds.
  function drawHull(g, o, R, trial, c) {
    const q = trial.points.map((p) => apply(R, p));
    for (const [i, j] of trial.edges) {
      const a = project(q[i], o), b = project(q[j], o);
      const near = q[i][2] + q[j][2] > 0;
      g.beginPath();
      g.strokeStyle = c.bad;
      g.lineWidth = o.line * (near ? 2 : 1.4);
      g.setLineDash(near ? [] : [o.line * 4, o.line * 3]);
      g.moveTo(a.x, a.y);
      g.lineTo(b.x, b.y);
      g.stroke();
    }
    g.setLineDash([]);
    const k = o.scale * 0.05;
    g.beginPath();
    g.strokeStyle = c.ink;
    g.lineWidth = o.line * 1.5;
    g.moveTo(o.cx - k, o.cy);
    g.lineTo(o.cx + k, o.cy);
    g.moveTo(o.cx, o.cy - k);
    g.lineTo(o.cx, o.cy + k);
    g.stroke();
  }

  // The sphere with the trial on it, seen through rotation R, on a canvas
  // a pixel per device pixel; no trial: the sphere alone.
  function drawSphere(canvas, trial, R, c) {
    const ratio = window.devicePixelRatio || 1;
    const size = canvas.clientWidth;
    if (!size) return;
    const pixels = Math.round(size * ratio);
    if (canvas.width !== pixels) canvas.width = canvas.height = pixels;
    const g = canvas.getContext('2d');
    g.setTransform(ratio, 0, 0, ratio, 0, 0);
    g.clearRect(0, 0, size, size);
    // The outline's radius is 0.42 of the picture, as the circle's.
    const outline = size * 0.42;
    const o = { size, cx: size / 2, cy: size / 2, outline, scale: outline * Math.sqrt(kEye * kEye - 1) / kEye,
                line: Math.max(1.5, size / 250) };
    const n = trial && trial.success ? apply(R, trial.normal) : null;
    const faint = { colour: c.faint, width: o.line * 0.8 }, hidden = { ...faint, dash: [o.line * 2, o.line * 3] };
    // What lies behind the surface first: the far halves of the lines, the
    // far points; then the surface, seen through; then what is in front.
    greatCircle(g, o, R, [1, 0, 0], [0, 0, 1], null, hidden);
    greatCircle(g, o, R, [0, 1, 0], [0, 0, 1], null, hidden);
    let plane = null;
    if (n) {
      plane = planeOf(trial.normal);
      greatCircle(g, o, R, plane[0], plane[1], null, { colour: c.good, width: o.line * 1.5,
                                                       dash: [o.line * 3, o.line * 3] });
    }
    if (trial) drawPoints(g, o, R, trial, c, false);
    g.globalAlpha = 0.82;
    g.imageSmoothingEnabled = true;
    g.drawImage(surface(o, n, c, pixels), 0, 0, size, size);
    g.globalAlpha = 1;
    greatCircle(g, o, R, [1, 0, 0], [0, 0, 1], faint, null);
    greatCircle(g, o, R, [0, 1, 0], [0, 0, 1], faint, null);
    if (plane) greatCircle(g, o, R, plane[0], plane[1], { colour: c.good, width: o.line * 3 }, null);
    if (trial && !trial.success) drawHull(g, o, R, trial, c);
    g.beginPath();
    g.strokeStyle = c.ink;
    g.lineWidth = o.line * 1.5;
    g.arc(o.cx, o.cy, outline, 0, 2 * Math.PI);
    g.stroke();
    if (trial) drawPoints(g, o, R, trial, c, true);
  }

  // ---- The turning: by dragging the picture and by the arrow keys on it,
  // while `active()` says the sphere is shown. `changed` asks for a frame.
  function turner(canvas, active, changed) {
    let R = firstRotation();
    let from = null;
    const turn = (side, up) => {
      R = turned(R, side, up);
      changed();
    };
    canvas.addEventListener('pointerdown', (e) => {
      if (!active()) return;
      from = { x: e.clientX, y: e.clientY, id: e.pointerId };
      canvas.setPointerCapture(e.pointerId);
    });
    canvas.addEventListener('pointermove', (e) => {
      if (!from || e.pointerId !== from.id) return;
      const dx = e.clientX - from.x, dy = e.clientY - from.y;
      from = { ...from, x: e.clientX, y: e.clientY };
      if (dx || dy) turn(dx * kDragTurn, dy * kDragTurn);
    });
    const end = (e) => {
      if (from && e.pointerId === from.id) from = null;
    };
    canvas.addEventListener('pointerup', end);
    canvas.addEventListener('pointercancel', end);
    // The arrows turn the picture that has the focus, and do nothing else:
    // the view's right arrow steps only where the focus is not here.
    canvas.addEventListener('keydown', (e) => {
      const keys = { ArrowLeft: [-kKeyTurn, 0], ArrowRight: [kKeyTurn, 0], ArrowUp: [0, -kKeyTurn],
                     ArrowDown: [0, kKeyTurn] };
      if (!active() || !keys[e.key] || e.altKey || e.ctrlKey || e.metaKey) return;
      e.preventDefault();
      e.stopPropagation();
      turn(...keys[e.key]);
    });
    return {
      rotation: () => R,
      reset: () => {
        R = firstRotation();
        changed();
      },
    };
  }

  return { kEye, firstRotation, turned, apply, project, planeOf, reasonOf, captionOf, drawSphere, turner };
})();

if (typeof module !== 'undefined') module.exports = HemiquestWatchSphere;
