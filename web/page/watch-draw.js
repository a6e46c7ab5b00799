// SPDX-License-Identifier: MIT
// How "Watch the trials" draws: the circle with a trial's points and its
// reason on a canvas, crisp at any size (a pixel per device pixel), and the
// chart's shapes (watch-model.js) as SVG on the page and in its download,
// or on a canvas for the PNG. A point x in [0, 1) is a fraction of a turn
// clockwise from the top.
'use strict';

const HemiquestWatchDraw = (() => {
  const kSvg = 'http://www.w3.org/2000/svg';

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

  // The reason's shapes (HemiquestWatchModel.reasonOf) on circle o.
  function drawReason(g, o, why, c) {
    const { cx, cy, r, line } = o;
    if (why.top) radius(g, cx, cy, r, 0, c.faint, line, [line * 3, line * 3]);
    if (why.hold) {
      arcStroke(g, cx, cy, r * 0.93, why.hold[0], why.hold[1], c.good, r * 0.1);
      radius(g, cx, cy, r, why.hold[0], c.good, line, [line * 4, line * 2]);
      radius(g, cx, cy, r, why.hold[0] + why.hold[1], c.good, line, [line * 4, line * 2]);
    }
    // Each gap on its own, a little short of its two points, with its length.
    if (why.gaps) why.gaps.forEach(([from, length]) => {
      const inset = Math.min(0.012, length / 4);
      arcStroke(g, cx, cy, r * 0.95, from + inset, length - 2 * inset, c.bad, line * 3);
      const middle = angle(from + length / 2);
      g.fillStyle = c.bad;
      g.textBaseline = 'middle';
      g.fillText(why.label(length), cx + r * 0.84 * Math.cos(middle), cy + r * 0.84 * Math.sin(middle));
      g.textBaseline = 'alphabetic';
    });
    if (why.pairs) why.pairs.forEach(([from, length], i) => {
      arcStroke(g, cx, cy, r * (0.86 - 0.12 * i), from, length, length < 0.5 ? c.good : c.bad, line * 3);
    });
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
    const o = { cx: size / 2, cy: size / 2, r: size * 0.44, line: Math.max(1.5, size / 250) };
    arcStroke(g, o.cx, o.cy, o.r, 0, 1, c.ink, o.line * 1.5);
    g.fillStyle = c.ink;
    g.font = `${Math.round(size / 36)}px "Liberation Sans", Arial, sans-serif`;
    g.textAlign = 'center';
    g.fillText('0 | 1', o.cx, o.cy - o.r - o.r * 0.07);
    g.fillRect(o.cx - o.line, o.cy - o.line, 2 * o.line, 2 * o.line);
    if (!trial) return;
    drawReason(g, o, why, c);
    g.fillStyle = c.point;
    for (const x of trial.drawn) {
      g.beginPath();
      g.arc(o.cx + o.r * Math.cos(angle(x)), o.cy + o.r * Math.sin(angle(x)), o.r * 0.045, 0, 2 * Math.PI);
      g.fill();
    }
  }

  function svgOf(shapes, svg) {
    const made = shapes.map((s) => {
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
        set('font-family', 'Liberation Sans, Arial, sans-serif');
        if (s.rotate) set('transform', `rotate(-90 ${s.x} ${s.y})`);
        // A rim of the paper's colour keeps a text legible where a line crosses it.
        if (s.halo) {
          Object.entries({ stroke: s.halo, 'stroke-width': 4, 'paint-order': 'stroke', 'stroke-linejoin': 'round' })
            .forEach(([k, v]) => set(k, v));
        }
        e.textContent = s.text;
      }
      set('fill', s.fill || 'none');
      if (s.stroke) set('stroke', s.stroke);
      if (s.width) set('stroke-width', s.width);
      if (s.dash) set('stroke-dasharray', s.dash);
      if (s.opacity) set('fill-opacity', s.opacity);
      if (s.id) set('data-shape', s.id);
      return e;
    });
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
          g.globalAlpha = s.opacity || 1;
          g.fillStyle = s.fill;
          g.fill();
          g.globalAlpha = 1;
        } else g.stroke();
      }
      if (s.kind === 'text') {
        g.save();
        g.fillStyle = s.fill;
        g.font = `${s.small ? 12 : 14}px "Liberation Sans", Arial, sans-serif`;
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
