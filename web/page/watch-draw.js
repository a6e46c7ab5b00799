// SPDX-License-Identifier: MIT
// How "Watch the trials" draws: the circle with a trial's points and its
// reason on a canvas, crisp at any size (a pixel per device pixel), and the
// chart's shapes (watch-model.js) as SVG on the page and in its download,
// or on a canvas for the PNG. A point x in [0, 1) is a fraction of a turn
// clockwise from the top.
'use strict';

const HemiquestWatchDraw = (() => {
  const kSvg = 'http://www.w3.org/2000/svg';
  // The page's families (fonts.css: Liberation Sans, and the faces of the
  // language's letters it lacks), for the drawings' texts too.
  const faces = () => getComputedStyle(document.documentElement).getPropertyValue('--hq-faces').trim() ||
                      '"Liberation Sans", Arial, sans-serif';

  // The view's colours, from its style sheet (light or dark).
  function colours(view) {
    const s = getComputedStyle(view);
    const c = (name) => s.getPropertyValue(name).trim();
    return { ink: c('--watch-ink'), point: c('--watch-point'), good: c('--watch-good'), bad: c('--watch-bad'),
             faint: c('--watch-faint'), paper: c('--watch-chart') };
  }

  function angle(x) {
    return (x - 0.25) * 2 * Math.PI;
  }

  function arcStroke(g, cx, cy, r, from, length, colour, width, dash = []) {
    g.beginPath();
    g.strokeStyle = colour;
    g.lineWidth = width;
    g.setLineDash(dash);
    g.arc(cx, cy, r, angle(from), angle(from + length));
    g.stroke();
    g.setLineDash([]);
  }

  function radius(g, cx, cy, r, x, colour, width, dash = []) {
    g.beginPath();
    g.strokeStyle = colour;
    g.lineWidth = width;
    g.setLineDash(dash);
    g.moveTo(cx, cy);
    g.lineTo(cx + r * Math.cos(angle(x)), cy + r * Math.sin(angle(x)));
    g.stroke();
    g.setLineDash([]);
  }

  // The arc that holds every point: shaded, bounded by its two radii.
  function drawHold(g, o, hold, c) {
    const { cx, cy, r, line } = o;
    arcStroke(g, cx, cy, r * 0.93, hold[0], hold[1], c.good, r * 0.1);
    radius(g, cx, cy, r, hold[0], c.good, line, [line * 4, line * 2]);
    radius(g, cx, cy, r, hold[0] + hold[1], c.good, line, [line * 4, line * 2]);
  }

  // Each gap on its own, a little short of its two points, with its length
  // where there is room for it along the gap (the widest always).
  function drawGaps(g, o, why, c) {
    const { cx, cy, r, line } = o;
    const widest = Math.max(...why.gaps.map(([, length]) => length));
    why.gaps.forEach(([from, length]) => {
      const inset = Math.min(0.012, length / 4);
      arcStroke(g, cx, cy, r * 0.95, from + inset, length - 2 * inset, c.bad, line * 3);
      const label = why.label(length);
      if (length < widest && g.measureText(label).width * 1.2 > 2 * Math.PI * r * 0.84 * length) return;
      const middle = angle(from + length / 2);
      g.fillStyle = c.bad;
      g.textBaseline = 'middle';
      g.fillText(label, cx + r * 0.84 * Math.cos(middle), cy + r * 0.84 * Math.sin(middle));
      g.textBaseline = 'alphabetic';
    });
  }

  // Method 4's sweep: a faint line through each point it tried in vain
  // (the diameter for the semicircle), and the arc that holds the others
  // from the point where it stopped, that point ringed.
  function drawSweep(g, o, why, c) {
    const { cx, cy, r, line } = o;
    for (const x of why.tried) {
      radius(g, cx, cy, r, x, c.faint, line, [line * 2, line * 2]);
      if (why.diameters) radius(g, cx, cy, r, x + 0.5, c.faint, line, [line * 2, line * 2]);
    }
    if (!why.hold) return;
    drawHold(g, o, why.hold, c);
    g.beginPath();
    g.strokeStyle = c.ink;
    g.lineWidth = line;
    g.arc(cx + r * Math.cos(angle(why.at)), cy + r * Math.sin(angle(why.at)), r * 0.08, 0, 2 * Math.PI);
    g.stroke();
  }

  // A bad method's pairs or spread along 0 to 1: solid below a half turn,
  // dashed from a half turn on, so that the colours need not be told apart.
  function drawPairs(g, o, why, c) {
    const { cx, cy, r, line } = o;
    why.pairs.forEach(({ from, length, short }, i) => {
      arcStroke(g, cx, cy, r * (0.86 - 0.12 * i), from, length, short ? c.good : c.bad, line * 3,
                short ? [] : [line * 4, line * 3]);
    });
  }

  // The reason's shapes (HemiquestWatchModel.reasonOf) on circle o, and for
  // a bad method the right one's beside them.
  function drawReason(g, o, why, c) {
    if (why.top) radius(g, o.cx, o.cy, o.r, 0, c.faint, o.line, [o.line * 3, o.line * 3]);
    if (why.pairs) drawPairs(g, o, why, c);
    if (why.tried) drawSweep(g, o, why, c);
    else if (why.hold) drawHold(g, o, why.hold, c);
    if (why.gaps) drawGaps(g, o, why, c);
    if (why.compare) {
      if (why.compare.hold) drawHold(g, o, why.compare.hold, c);
      if (why.compare.gaps) drawGaps(g, o, why.compare, c);
    }
  }

  // The verdict at the centre as a shape, a tick or a cross, in its colour.
  function drawVerdict(g, o, success, c) {
    const { cx, cy, r } = o, k = r * 0.12;
    g.beginPath();
    g.strokeStyle = success ? c.good : c.bad;
    g.lineWidth = r * 0.035;
    g.lineCap = 'round';
    if (success) {
      g.moveTo(cx - k, cy);
      g.lineTo(cx - k * 0.3, cy + k * 0.7);
      g.lineTo(cx + k, cy - k * 0.8);
    } else {
      g.moveTo(cx - k * 0.8, cy - k * 0.8);
      g.lineTo(cx + k * 0.8, cy + k * 0.8);
      g.moveTo(cx + k * 0.8, cy - k * 0.8);
      g.lineTo(cx - k * 0.8, cy + k * 0.8);
    }
    g.stroke();
    g.lineCap = 'butt';
  }

  // Each point's number in drawing order, just outside it; a point close
  // to the one before has its number inside the circle instead.
  function drawNumbers(g, o, points, c) {
    const { cx, cy, r } = o;
    g.fillStyle = c.ink;
    g.textBaseline = 'middle';
    const sorted = points.map((x, i) => [x, i]).sort((a, b) => a[0] - b[0]);
    sorted.forEach(([x, i], k) => {
      const near = k > 0 && x - sorted[k - 1][0] < 0.03 && sorted[k - 1][2] !== 'inside';
      sorted[k].push(near ? 'inside' : 'outside');
      const at = r * (near ? 0.86 : 1.1);
      g.fillText(String(i + 1), cx + at * Math.cos(angle(x)), cy + at * Math.sin(angle(x)));
    });
    g.textBaseline = 'alphabetic';
  }

  // The circle with its top marked, and the trial's points and reason on it.
  function drawCircle(canvas, trial, why, c) {
    const ratio = window.devicePixelRatio || 1;
    const size = canvas.clientWidth;
    if (!size) return;
    const pixels = Math.round(size * ratio);
    if (canvas.width !== pixels) canvas.width = canvas.height = pixels;
    const g = canvas.getContext('2d');
    g.setTransform(ratio, 0, 0, ratio, 0, 0);
    g.clearRect(0, 0, size, size);
    const o = { cx: size / 2, cy: size / 2, r: size * 0.42, line: Math.max(1.5, size / 250) };
    arcStroke(g, o.cx, o.cy, o.r, 0, 1, c.ink, o.line * 1.5);
    g.fillStyle = c.ink;
    g.font = `${Math.max(14, Math.round(size / 32))}px ${faces()}`;
    g.textAlign = 'center';
    g.fillText('0 | 1', o.cx, o.cy - o.r - o.r * 0.1);
    if (!trial) {
      g.fillRect(o.cx - o.line, o.cy - o.line, 2 * o.line, 2 * o.line);
      return;
    }
    drawReason(g, o, why, c);
    drawVerdict(g, o, trial.success, c);
    g.fillStyle = c.point;
    for (const x of trial.drawn) {
      g.beginPath();
      g.arc(o.cx + o.r * Math.cos(angle(x)), o.cy + o.r * Math.sin(angle(x)), o.r * 0.045, 0, 2 * Math.PI);
      g.fill();
    }
    if (why.numbered) drawNumbers(g, o, why.numbered, c);
  }

  function svgElement(s) {
    const e = document.createElementNS(kSvg, s.kind);
    const set = (k, v) => e.setAttribute(k, String(v));
    if (s.kind === 'rect') Object.entries({ x: s.x, y: s.y, width: s.w, height: s.h }).forEach(([k, v]) => set(k, v));
    if (s.kind === 'line') ['x1', 'y1', 'x2', 'y2'].forEach((k) => set(k, s[k].toFixed(1)));
    if (s.kind === 'polyline' || s.kind === 'polygon')
      set('points', s.points.map(([x, y]) => `${x.toFixed(1)},${y.toFixed(1)}`).join(' '));
    if (s.kind === 'text') {
      set('x', s.x.toFixed(1));
      set('y', s.y.toFixed(1));
      set('text-anchor', s.anchor);
      set('font-size', s.small ? 12 : 14);
      set('font-family', faces());
      if (s.rotate) set('transform', `rotate(-90 ${s.x} ${s.y})`);
      e.textContent = s.text;
      if (s.sup) {
        const sup = document.createElementNS(kSvg, 'tspan');
        sup.setAttribute('dy', '-6');
        sup.setAttribute('font-size', '10');
        sup.textContent = s.sup;
        e.append(sup);
      }
    }
    set('fill', s.fill || 'none');
    if (s.stroke) set('stroke', s.stroke);
    if (s.width) set('stroke-width', s.width);
    if (s.dash) set('stroke-dasharray', s.dash);
    if (s.id) set('data-shape', s.id);
    return e;
  }

  // The shapes as SVG elements in `svg`, in SVG 1.1's plain terms (no
  // paint-order, no opacity) so that every renderer draws them alike: a
  // text's rim of the paper's colour, which keeps it legible where a line
  // crosses it, is a copy of the text stroked under it.
  function svgOf(shapes, svg) {
    const made = [];
    for (const s of shapes) {
      if (s.halo) {
        const rim = svgElement({ ...s, fill: s.halo, stroke: s.halo, width: 4, id: undefined });
        rim.setAttribute('stroke-linejoin', 'round');
        rim.setAttribute('aria-hidden', 'true');
        made.push(rim);
      }
      made.push(svgElement(s));
    }
    svg.replaceChildren(...made);
    return svg;
  }

  function paintShapes(g, shapes) {
    for (const s of shapes) {
      g.setLineDash(s.dash ? s.dash.split(' ').map(Number) : []);
      g.lineWidth = s.width || 1;
      g.strokeStyle = s.stroke || 'transparent';
      if (s.kind === 'rect' && s.fill) {
        g.fillStyle = s.fill;
        g.fillRect(s.x, s.y, s.w, s.h);
      }
      if (s.kind === 'rect' && s.stroke) g.strokeRect(s.x, s.y, s.w, s.h);
      if (s.kind === 'line' || s.kind === 'polyline' || s.kind === 'polygon') {
        const points = s.kind === 'line' ? [[s.x1, s.y1], [s.x2, s.y2]] : s.points;
        g.beginPath();
        points.forEach(([x, y], i) => (i ? g.lineTo(x, y) : g.moveTo(x, y)));
        if (s.kind === 'polygon') {
          g.fillStyle = s.fill;
          g.fill();
        } else g.stroke();
      }
      if (s.kind === 'text') {
        g.save();
        g.fillStyle = s.fill;
        g.font = `${s.small ? 12 : 14}px ${faces()}`;
        g.textAlign = s.anchor === 'middle' ? 'center' : s.anchor === 'end' ? 'right' : 'left';
        g.translate(s.x, s.y);
        if (s.rotate) g.rotate(-Math.PI / 2);
        if (s.halo) {
          g.strokeStyle = s.halo;
          g.lineWidth = 4;
          g.lineJoin = 'round';
          g.strokeText(s.text, 0, 0);
        }
        g.fillText(s.text, 0, 0);
        if (s.sup) {
          // As the SVG's tspan: after the text, smaller and raised.
          const shift = s.anchor === 'middle' ? g.measureText(s.text).width / 2 : 0;
          g.font = `10px ${faces()}`;
          g.textAlign = 'left';
          g.fillText(s.sup, shift, -6);
        }
        g.restore();
      }
    }
  }

  function download(name, blob) {
    const a = document.createElement('a');
    a.href = URL.createObjectURL(blob);
    a.download = name;
    document.body.append(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(a.href), 10000);
  }

  return { kSvg, colours, drawCircle, svgOf, paintShapes, download };
})();
