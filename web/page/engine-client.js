// SPDX-License-Identifier: MIT
// The page's one way to the engine, for both views: it starts the workers
// (engine-worker.js with the engine, as one text in engine-source.js) and
// hands them questions, each answered by its id. A classic script, not a
// module: Chromium loads no module script, no worker file and no fetch from
// a page opened from a folder (file://), but classic scripts, and a worker
// made from a text the page holds.
//
// The first worker answers every question; the others, started once the
// page is idle after its load, share out the runs that pay for it: a run
// of more than a block of trials, split into ranges of whole blocks, and
// the watch view's fast run, counted in chunks that each worker counts of
// its own copy of the run and the first adds to its run in trial order.
// Every block draws its own stream, so the counts are those of one worker,
// whatever the number of workers; the views do not know how many there
// are. `self.hqEngineWorkers`, set before the first question, sets that
// number (for tests); else one a hardware thread.
//
// Every question's promise settles: it rejects where the engine refused it
// (the reply's `error`), and every waiting one rejects, as does every later
// one, once a worker has failed (a script that did not load, an engine
// that stopped). Every text handed to the engine is cut to `maxText`
// characters first: the engine takes its arguments on a stack of a few
// megabytes.
'use strict';

const HemiquestEngineClient = (() => {
  const kMostWorkers = 32;
  // A fast run's chunks where it starts inside a block: trials one stream
  // at a time, about as long as a block in the lanes takes.
  const kHeadChunk = 131072;
  // On the sphere, whose trials cost the engine tens of times a circle's,
  // chunks of this many: a tenth of a second at ten points, so that a pause
  // waits no longer than that for the chunks under way.
  const kSphereChunk = 16384;
  // A press's shares at most: beyond eight, each share's message costs
  // more than its trials save (10^6 trials, N = 10).
  const kMostShares = 8;
  let connection = null;  // the workers', once asked for
  let source = null;  // the workers' script, as an address

  // The workers' script, made from the engine's text; rejects if it cannot
  // load.
  function workerSource() {
    if (source) return source;
    const made = () => URL.createObjectURL(new Blob([self.hqWorkerSource], { type: 'text/javascript' }));
    if (self.hqWorkerSource !== undefined) return (source = Promise.resolve(made()));
    return (source = new Promise((resolve, reject) => {
      const script = document.createElement('script');
      script.src = 'engine-source.js';
      script.onload = () => resolve(made());
      script.onerror = () => reject(new Error('engine-source.js did not load'));
      document.head.append(script);
    }));
  }

  function bounded(question, maxText) {
    const cut = {};
    for (const [key, value] of Object.entries(question))
      cut[key] = typeof value === 'string' && value.length > maxText ? value.slice(0, maxText) : value;
    return cut;
  }

  function workerCount() {
    const asked = Number(self.hqEngineWorkers ?? navigator.hardwareConcurrency ?? 1);
    return Math.max(1, Math.min(kMostWorkers, Math.floor(asked) || 1));
  }

  // One worker, listened to: `ask` hands it a question; `fail` hears what
  // stops it. `ready` resolves with the engine's block size.
  function startWorker(maxText, fail) {
    const waiting = new Map();
    let next = 1;
    let post = null;
    const ready = workerSource().then((address) => new Promise((resolve) => {
      const worker = new Worker(address);
      worker.addEventListener('error', (e) => {
        e.preventDefault();
        fail(new Error(e.message || 'the engine stopped'));
      });
      worker.addEventListener('messageerror', () => fail(new Error('a reply could not be read')));
      worker.addEventListener('message', (e) => {
        const m = e.data;
        if (m.kind === 'ready') {
          post = (message) => worker.postMessage(message);
          resolve(m.blockTrials);
        } else if (m.kind === 'reply' && waiting.has(m.id)) {
          const { resolve: done, reject } = waiting.get(m.id);
          waiting.delete(m.id);
          if (m.error === undefined) done(m);
          else reject(new Error(m.error));
        }
      });
    }));
    const record = {
      ready,
      isReady: false,  // its engine loaded: a press may share it out at once
      started: null,  // the watch view's last start question it was asked
      ask: (question, failure) => ready.then(() => new Promise((resolve, reject) => {
        if (failure()) return reject(failure());
        const id = next++;
        waiting.set(id, { resolve, reject });
        post({ ...bounded(question, maxText), id });
      })),
      outstanding: () => waiting.size,
      rejectAll: (error) => {
        for (const { reject } of waiting.values()) reject(error);
        waiting.clear();
      },
    };
    ready.then(() => {
      record.isReady = true;
    }, () => {});
    return record;
  }

  // Counts of 64 bits and more, as decimal text.
  const sum = (texts) => texts.reduce((a, b) => a + BigInt(b), 0n).toString();

  // The workers started and their questions.
  function connect(maxText) {
    const progress = new Set(), failed = new Set();
    const workers = [];
    const wanted = workerCount();
    let failure = null;
    let lastStart = null;  // the watch view's run, for a worker that counts its ranges
    let playing = null;  // the watch view's fast run under way
    const busy = new Set();  // every question a worker has not answered
    const fail = (error) => {
      if (!failure) {
        failure = error;
        for (const listener of failed) listener(failure);
      }
      for (const w of workers) w.rejectAll(failure);
    };
    const failureOf = () => failure;
    const spawn = () => {
      const w = startWorker(maxText, fail);
      w.ready.catch(fail);
      // Every worker warms its engine up as soon as it has loaded, since
      // a press shares its run among them all.
      w.ready.then(() => w.ask({ kind: 'warmUp' }, failureOf)).catch(() => {});
      workers.push(w);
      return w;
    };
    const first = spawn();
    const ask = (w, question) => {
      const answer = w.ask(question, failureOf);
      const answered = answer.catch(() => {});
      busy.add(answered);
      answered.then(() => busy.delete(answered));
      return answer;
    };
    // The other workers, once: at idle after the page's load, or when a
    // run asks for them first.
    let others = null;
    const startOthers = () => {
      if (!others) others = first.ready.then(() => {
        while (workers.length < wanted) spawn();
      });
      return others;
    };
    const startQuietly = () => startOthers().catch(() => {});  // a failure is told by onFailure
    const atIdle = () => (self.requestIdleCallback ? requestIdleCallback(startQuietly, { timeout: 2000 })
                                                   : setTimeout(startQuietly, 0));
    if (document.readyState === 'complete') atIdle();
    else self.addEventListener('load', atIdle, { once: true });

    // The fast run under way stops: no chunk more is counted or added.
    const stopPlaying = () => {
      if (playing) playing.stopped = true;
      playing = null;
    };
    // Resolves once no worker is busy.
    const allAnswered = () => Promise.all([...busy]).then(() => (busy.size ? allAnswered() : undefined));

    // The watch view's fast run: `count` trials on from where the run
    // stands, in chunks that never cross a block's end.
    const play = (count, id) => {
      stopPlaying();
      const run = { id, stopped: false, to: 0, chunks: [], next: 0, counted: [], added: 0 };
      playing = run;
      return Promise.all([ask(first, { kind: 'position' }), first.ready]).then(([where, block]) => {
        if (run.stopped) return;
        const from = where.count.trials;
        run.to = from + count;
        const onSphere = lastStart && lastStart.dimension === 3;
        for (let at = from; at < run.to;) {
          const end = Math.min(run.to, onSphere ? at + kSphereChunk
                                   : at % block ? Math.min(at + kHeadChunk, (Math.floor(at / block) + 1) * block)
                                   : at + block);
          run.chunks.push([at, end]);
          at = end;
        }
        startOthers().then(() => {
          for (const w of workers.slice(1, run.chunks.length)) w.ready.then(() => pull(run, w));
        });
        pull(run, first);
      });
    };
    // A worker's next chunk of the run, while there is one.
    const pull = (run, w) => {
      if (run.stopped || run.next >= run.chunks.length) return;
      const i = run.next++;
      const [from, to] = run.chunks[i];
      if (w.started !== lastStart) {
        w.started = lastStart;
        ask(w, lastStart).catch(() => {});
      }
      ask(w, { kind: 'range', from: String(from), to: String(to) }).then((reply) => {
        run.counted[i] = { ...reply.counted, trials: to - from, milliseconds: reply.milliseconds };
        addCounted(run);
        pull(run, w);
      }, (e) => report(run, { error: e.message }, 0));
    };
    // The chunks counted, added to the first worker's run in their order.
    const addCounted = (run) => {
      while (!run.stopped && run.counted[run.added]) {
        const c = run.counted[run.added++];
        ask(first, { kind: 'add', count: String(c.trials), successes: c.successes,
                     passed: c.passed.map(([at, s]) => `${at}:${s}`).join(',') })
          .then((reply) => report(run, reply.count, c.milliseconds), (e) => report(run, { error: e.message }, 0));
      }
    };
    const report = (run, count, chunkMs) => {
      const finished = count.error !== undefined || count.trials >= run.to;
      if (count.error !== undefined) run.stopped = true;
      for (const listener of progress) listener({ kind: 'progress', id: run.id, count, finished, chunkMs });
    };

    // The parts of one run added up: the first part's samples, the counts
    // of all, the estimate as the engine writes it.
    const combined = (question, asked, started) => Promise.all(asked).then((replies) => {
      const results = replies.map((r) => r.result);
      const successes = sum(results.map((r) => r.successes)), total = sum(results.map((r) => r.trials));
      return ask(first, { kind: 'estimate', successes, trials: total, separator: question.separator })
        .then((e) => ({ ...replies[0], milliseconds: performance.now() - started,
                        result: { ...results[0], successes, trials: total, probability: e.text } }));
    });

    // A run of more than a block in ranges of whole blocks, one a worker.
    const runInRanges = (question) => startOthers().then(() => first.ready).then((block) => {
      const trials = BigInt(question.trials), size = BigInt(block);
      const blocks = (trials + size - 1n) / size;
      const parts = BigInt(Math.min(workers.length, Number(blocks < 1024n ? blocks : 1024n)));
      const asked = [];
      for (let j = 0n; j < parts; ++j) {
        const b0 = j * blocks / parts, b1 = (j + 1n) * blocks / parts;
        const end = b1 * size < trials ? b1 * size : trials;
        asked.push(ask(workers[Number(j)], { ...question, block: (BigInt(question.block) + b0).toString(),
                                             trials: (end - b0 * size).toString() }));
      }
      return combined(question, asked, performance.now());
    });

    // A run of a block or less (a press: the window's trials) in shares of
    // the engine's units, one a worker whose engine has loaded, so that the
    // first press after the load waits for no worker still compiling.
    const runInShares = (question) => {
      startQuietly();
      const ready = workers.filter((w) => w.isReady).slice(0, kMostShares);
      if (ready.length < 2) return ask(first, question);
      const started = performance.now();
      const asked = ready.map((w, share) => ask(w, { ...question, shares: ready.length, share }));
      return combined(question, asked, started);
    };

    // Every question but the fast run's to the first worker; the watch
    // view's questions stop its fast run first.
    const route = (question) => {
      const kind = question.kind;
      if (kind === 'pause') {
        stopPlaying();
        return allAnswered().then(() => ({ kind: 'reply' }));
      }
      if (['start', 'step', 'seek'].includes(kind)) stopPlaying();
      if (kind === 'start') first.started = lastStart = question;
      if (kind === 'run' && wanted > 1) {
        if (question.trials === undefined) return first.ready.then(() => runInShares(question));
        // A count the engine refuses goes to it as it is, for its refusal.
        const count = /^[0-9]{1,20}$/.test(question.trials) ? BigInt(question.trials) : 0n;
        return first.ready.then((block) => (count > BigInt(block) ? runInRanges(question)
                                            : count > 0n ? runInShares(question) : ask(first, question)));
      }
      return ask(first, question);
    };

    const ready = first.ready.then(() => {
      if (failure) throw failure;
    });
    return {
      ready,
      ask: route,
      // The watch view's fast run: `count` trials more, posted as progress
      // for `id` to the listeners of onProgress.
      play: (count, id) => ready.then(() => play(count, id)),
      onProgress: (listener) => progress.add(listener),
      // Told once, when the engine has failed, whatever was asked of it.
      onFailure: (listener) => {
        if (failure) listener(failure);
        else failed.add(listener);
      },
      // Numbers in the run's reply take `separator` as their decimal one.
      run: (method, points, seed, block, separator, trials) =>
        route({ kind: 'run', method, points, seed: String(seed), block: String(block), separator, trials }),
      draw: (line, points, width, height) => route({ kind: 'draw', line, points, width, height }),
      // For tests: every worker started so far, asked at once, answers with
      // the questions it had not answered then.
      ping: () => Promise.all(workers.map((w) => {
        const before = w.outstanding();
        return ask(w, { kind: 'ping' }).then(() => before);
      })),
    };
  }

  // The engine, started on the first call; `maxText` bounds every text
  // handed to it.
  function engine(maxText) {
    if (!connection) connection = connect(maxText);
    return connection;
  }

  // A seed for a run the address gave none: 64 random bits, as the
  // desktop's fresh seeds, for both views.
  function freshSeed() {
    const words = new Uint32Array(2);
    crypto.getRandomValues(words);
    return (BigInt(words[0]) << 32n) | BigInt(words[1]);
  }

  return { engine, freshSeed };
})();
