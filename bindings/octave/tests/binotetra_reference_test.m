function failures = binotetra_reference_test (program, page, table)
% BINOTETRA_REFERENCE_TEST  Check the Octave functions bit for bit.
%
%   FAILURES = BINOTETRA_REFERENCE_TEST (PROGRAM, PAGE, TABLE) runs PROGRAM (the
%   reference_cases program of the build), which calls every export from C
%   and lists inputs and results as bit patterns, calls the same exports
%   through the .m functions and binotetra_mex on the same inputs, and
%   compares every output with num2hex; the cases of the operations that
%   the native types dd and qd have go through them too.  Known answers,
%   the help text of every function and class, the argument checks of the
%   gateway and the native types beyond the listing are tested too, and
%   every octave block of the documentation page PAGE is run (one followed
%   by a text block must print that text).  The folder of the .m functions
%   must hold exactly one for every export of the export table TABLE
%   (exports/exports.def), and exactly the class folders of dd and qd.
%   Returns the number of failures; exports that the library lacks are
%   reported as skipped.

  failures = 0;
  %% 0. One .m function for every export of the table, and none else.
  % The call shapes whose calls the listing comparison below makes through
  % the .m functions (a dual export's .m takes the components of its
  % argument and gives those of its two results, the first result's then
  % the second's, calling the gateway by kinds): an export of another shape
  % (called by the kinds of its parameters) is compared with the listing by
  % a test of its own, and left out of the listing here.
  listed_shapes = {"elementwise", "binary", "dual", "power", "scalar", "sum", "ip", "norm", ...
                   "gauss", "lu", "inv", "tostr", "fromstr"};
  entries = regexp (fileread (table), '(?m)^BT_EXPORT\(\w+, (\w+), (\w+),', "tokens");
  exports = cellfun (@(t) t{1}, entries, "UniformOutput", false);
  duals = exports(cellfun (@(t) strcmp (t{2}, "dual"), entries));
  listed = cellfun (@(t) any (strcmp (t{2}, listed_shapes)), entries);
  unbound = exports(! listed);
  if (! isempty (unbound))
    printf ("not in the listing comparison (their shapes): %s\n", strjoin (unbound, " "));
  endif
  if (isempty (exports))
    error ("%s lists no export", table);
  endif
  folder = fileparts (fileparts (mfilename ("fullpath")));
  files = dir (fullfile (folder, "*.m"));
  functions = setdiff (regexprep ({files.name}, '\.m$', ""), {"binotetra_failed", "bitetralin_threads"});
  for f = setdiff (exports, functions)
    printf ("FAIL %s is in the export table but %s has no %s.m\n", f{1}, folder, f{1});
    failures += 1;
  endfor
  for f = setdiff (functions, exports)
    printf ("FAIL %s/%s.m is no export of the export table\n", folder, f{1});
    failures += 1;
  endfor
  printf ("%d exports in the table, %d .m functions\n", numel (exports), numel (functions));
  % The native types are classdef files in class folders beside them, which
  % the listing above does not see: exactly these folders, each holding its
  % classdef file and nothing else.
  classes = {"binotetra_number", "dd", "qd"};
  want = cellfun (@(c) ["@" c "/" c ".m"], classes, "UniformOutput", false);
  have = {};
  for d = dir (fullfile (folder, "@*"))'
    for f = dir (fullfile (folder, d.name))'
      if (! any (strcmp (f.name, {".", ".."})))
        have{end+1} = [d.name "/" f.name];
      endif
    endfor
  endfor
  for f = setdiff (want, have)
    printf ("FAIL %s has no %s\n", folder, f{1});
    failures += 1;
  endfor
  for f = setdiff (have, want)
    printf ("FAIL %s/%s is no file of the classes %s\n", folder, f{1}, strjoin (classes, ", "));
    failures += 1;
  endfor

  [status, listing] = system (['"' program '"']);
  if (status != 0)
    error ("%s failed with status %d", program, status);
  endif

  %% 1. Every case of the reference listing.
  lines = strsplit (listing, "\n");
  ncases = 0;
  nnative = 0;
  nskip = 0;
  names = {};
  compared_duals = {};
  i = 1;
  while (i <= numel (lines))
    tok = strsplit (strtrim (lines{i}));
    i += 1;
    if (isempty (tok{1}))
      continue;
    endif
    switch (tok{1})
      case "skip"
        printf ("SKIP %s\n", strjoin (tok(2:end), " "));
        names{end+1} = tok{2};
        nskip += 1;
      case "case"
        name = tok{2};
        names{end+1} = name;
        ins = {};
        outs = {};
        inhex = {};
        fields = struct ();
        while (! strcmp (strtrim (lines{i}), "end"))
          text = regexp (lines{i}, '^text "(.*)"$', "tokens", "once");
          t = strsplit (strtrim (lines{i}));
          i += 1;
          if (! isempty (text))
            fields.text = text{1};
            continue;
          elseif (any (strcmp (t{1}, {"digits", "size", "status"})))
            fields.(t{1}) = str2double (t{2});
            continue;
          endif
          rows = str2double (t{2});
          cols = str2double (t{3});
          hex = t(4:end);
          if (isempty (hex))
            v = zeros (rows, cols);
          else
            v = reshape (hex2num (hex(:)), rows, cols);
          endif
          if (strcmp (t{1}, "in"))
            ins{end+1} = v;
            inhex{end+1} = char (hex(:));
          else
            outs{end+1} = v;
          endif
        endwhile
        i += 1;
        if (any (strcmp (name, unbound)))
          continue;
        endif
        ncases += 1;
        if (! binotetra_mex ("available", name))
          printf ("FAIL %s: listed by the C program but not available to Octave\n", name);
          failures += 1;
          continue;
        endif
        if (any (strcmp (name, duals)))
          compared_duals{end+1} = name;
        endif
        [n, compared] = check_native (name, ins, outs, fields);
        failures += n;
        nnative += compared;
        if (isfield (fields, "status"))
          failures += check_string_case (name, ins, outs, fields);
          continue;
        endif
        got = cell (1, numel (outs));
        state = warning ("off", "binotetra:failure");
        [got{:}] = feval (name, ins{:});
        warning (state);
        for j = 1:numel (outs)
          if (! same_bits (got{j}, outs{j}))
            printf ("FAIL %s output %d:\n  got      %s\n  expected %s\n", name, j,
                    strjoin (cellstr (num2hex (got{j}(:)))', " "),
                    strjoin (cellstr (num2hex (outs{j}(:)))', " "));
            failures += 1;
          endif
        endfor
        for j = 1:numel (ins)
          if (! isempty (ins{j}) && ! isequal (num2hex (ins{j}(:)), inhex{j}))
            printf ("FAIL %s: input %d was modified\n", name, j);
            failures += 1;
          endif
        endfor
    endswitch
  endwhile
  if (! isequal (sort (setdiff (unique (names), unbound)), sort (setdiff (exports, unbound))))
    printf ("FAIL the listing does not cover every export\n");
    failures += 1;
  endif
  printf ("%d reference cases compared (%d of them through dd and qd too), %d exports skipped\n",
          ncases, nnative, nskip);
  if (! isempty (compared_duals))
    printf ("dual exports compared, both results: %s\n", strjoin (unique (compared_duals), " "));
  endif

  %% 2. Known answers: the binary64 bits of sqrt(2) to double-double
  %% precision, and the column-major layout of a matrix routine.
  if (binotetra_mex ("available", "ddsqrt"))
    [h, l] = ddsqrt (2, 0);
    failures += expect ("ddsqrt(2)", [h l], {"3ff6a09e667f3bcd", "bc9bdd3413b26455"});
  endif
  if (binotetra_mex ("available", "ddgauss"))
    % Rows are exchanged; afterwards a_hi holds rows (4, 3) and (2, -0.5).
    [x_hi, x_lo, a_hi, a_lo, b_hi] = ddgauss ([2 1; 4 3], zeros (2), [3; 7], [0; 0]);
    failures += expect ("ddgauss x", x_hi', {"3ff0000000000000", "3ff0000000000000"});
    failures += expect ("ddgauss A", a_hi(:)', {"4010000000000000", "4000000000000000", ...
                                               "4008000000000000", "bfe0000000000000"});
    failures += expect ("ddgauss b", b_hi', {"401c000000000000", "bfe0000000000000"});
  endif

  %% 3. Help text of every function and class.
  for j = 1:numel (exports)
    txt = get_help_text (exports{j});
    if (isempty (strfind (txt, upper (exports{j}))))
      printf ("FAIL %s has no help text\n", exports{j});
      failures += 1;
    endif
  endfor
  for c = classes
    if (isempty (strfind (get_help_text (c{1}), upper (c{1}))))
      printf ("FAIL the class %s has no help text\n", c{1});
      failures += 1;
    endif
  endfor

  %% 4. The gateway refuses bad arguments with an error.
  failures += expect_error ("binotetra:unknown", @() binotetra_mex ("nosuch"));
  failures += expect_error ("binotetra:usage", @() binotetra_mex (2));
  if (binotetra_mex ("available", "ddsqrt"))
    failures += expect_error ("binotetra:usage", @() binotetra_mex ("ddsqrt", 1));
    failures += expect_error ("binotetra:type", @() binotetra_mex ("ddsqrt", 1i, 0));
    failures += expect_error ("binotetra:type", @() binotetra_mex ("ddsqrt", single (1), 0));
    failures += expect_error ("binotetra:size", @() binotetra_mex ("ddsqrt", [1 2], [0 0 0]));
  endif
  if (binotetra_mex ("available", "ddgauss"))
    failures += expect_error ("binotetra:size", @() ddgauss (ones (2, 3), ones (2, 3), ...
                                                            [1; 2], [0; 0]));
  endif
  if (binotetra_mex ("available", "qdpow"))
    failures += expect_error ("binotetra:size", @() qdpow (1, 0, 0, 0, [1 2]));
  endif

  %% 5. Failure answers: the warning binotetra:failure naming the function and
  %% the count, binotetra_failed telling which elements, bits of the answers.
  zero = "0000000000000000";
  one = "3ff0000000000000";
  x = linspace (2.9e16, 3.0e16, 8);
  z = zeros (size (x));
  cases = {"ddexp", {[1 800 NaN], [0 0 0]}, [0 1 0], {zero, one};
           "qdexp", {[709 -1], 0, 0, 0}, [1 0], {zero, one, "4000000000000000", "4008000000000000"};
           "ddsin", {x, z}, [1 0 1 1 0 0 1 0], {zero, "4024000000000000"};
           "ddtan", {[1 3.4709783805843574e272 1], [2^120 0 0]}, [1 1 0], {zero, "4034000000000000"};
           "ddcos", {[2^106 1 -1e301], [0 0 0]}, [1 0 1], {zero, "4024000000000000"};
           "qdsin", {[1e300 0.5 1e302], 0, 0, 0}, [1 0 1], {zero, zero, zero, one};
           "qdcos", {1e300, 0, 0, 0}, 1, {zero, zero, zero, one}};
  for j = 1:size (cases, 1)
    [name, args, want, answer] = cases{j, :};
    if (! binotetra_mex ("available", name))
      continue;
    endif
    r = cell (1, numel (args));
    lastwarn ("");
    [r{:}] = feval (name, args{:});
    [msg, id] = lastwarn ();
    prefix = sprintf ("%s: %d element", name, sum (want));
    if (! strcmp (id, "binotetra:failure") || isempty (strfind (msg, prefix)))
      printf ("FAIL %s: warning %s '%s', expected binotetra:failure '%s...'\n", name, id, msg, prefix);
      failures += 1;
    endif
    tf = binotetra_failed (name, r{:});
    if (! isequal (tf, logical (want)))
      printf ("FAIL %s: binotetra_failed gives %s\n", name, mat2str (tf));
      failures += 1;
    endif
    k = find (want, 1);
    failures += expect ([name " failure answer"], cellfun (@(c) c(k), r), answer);
    %% bitetra's form of the function on the same arguments: values (or
    %% Inf, NaN as IEEE 754 says), no failure answer, no warning.
    if (binotetra_mex ("available", [name "v"]))
      lastwarn ("");
      [r{:}] = feval ([name "v"], args{:});
      if (! isempty (lastwarn ()) || any (binotetra_failed ([name "v"], r{:})(:)))
        printf ("FAIL %sv: a warning '%s' or a failure answer\n", name, lastwarn ());
        failures += 1;
      endif
    endif
  endfor
  if (binotetra_mex ("available", "qdtan"))
    a = [1e300 NaN 0.5];
    lastwarn ("");
    [c0, c1, c2, c3] = qdtan (a, 0, 0, 0);
    [msg, id] = lastwarn ();
    tf = binotetra_failed ("qdtan", c0, c1, c2, c3, a, 0 * a, 0 * a, 0 * a);
    if (! isequal (tf, logical ([1 0 0])) || isempty (strfind (msg, "qdtan: 1 element")))
      printf ("FAIL qdtan: failure answers %s, warning '%s'\n", mat2str (tf), msg);
      failures += 1;
    endif
    failures += expect_error ("binotetra:usage", @() binotetra_failed ("qdtan", c0, c1, c2, c3));
  endif
  if (binotetra_mex ("available", "qdtanv"))
    a = [1e300 NaN 0.5];
    lastwarn ("");
    [c0, c1, c2, c3] = qdtanv (a);
    tf = binotetra_failed ("qdtanv", c0, c1, c2, c3, a, 0 * a, 0 * a, 0 * a);
    %% tan (1e300) itself, NaN of NaN, no warning.
    if (any (tf) || ! isempty (lastwarn ()) || ! strcmp (num2hex (c0(1)), "3ff6be411f37ac77")
        || ! isnan (c0(2)))
      printf ("FAIL qdtanv: failure answers %s, warning '%s'\n", mat2str (tf), lastwarn ());
      failures += 1;
    endif
  endif
  if (binotetra_mex ("available", "ddadd"))
    failures += expect_error ("binotetra:size", @() ddadd ([1 2], 0, [1 2 3], 0));
    failures += expect_error ("binotetra:usage", @() ddadd (1, 2), "write ddadd (A, 0, B)");
  endif
  if (binotetra_mex ("available", "ddexp"))
    lastwarn ("");
    ddexp ([NaN 1]);
    if (! isempty (lastwarn ()))
      printf ("FAIL ddexp of NaN warned: %s\n", lastwarn ());
      failures += 1;
    endif
    state = warning ("off", "binotetra:failure");
    lastwarn ("");
    [h, l] = ddexp (800);
    warning (state);
    if (! isempty (lastwarn ()))
      printf ("FAIL warning ('off', 'binotetra:failure') does not silence ddexp\n");
      failures += 1;
    endif
    failures += expect ("ddexp(800), silenced", [h l], {zero, one});
  endif

  %% 6. Arguments: the exponent of qdpow per element, missing arguments named,
  %% lower components left out or given as a scalar.
  if (binotetra_mex ("available", "qdpow"))
    failures += expect ("qdpow ([2 2], 0, 0, 0, [3 5])", qdpow ([2 2], 0, 0, 0, [3 5]),
                        {"4020000000000000", "4040000000000000"});
    failures += expect ("qdpow ([2 2], [3 5])", qdpow ([2 2], [3 5]),
                        {"4020000000000000", "4040000000000000"});
    m = [2 3; 2 3] + 2^-60;
    e = [2 3; -1 7];
    [p0, p1] = qdpow (m, 2^-70, 0, 0, e);
    for i = 1:4
      [q0, q1] = qdpow (m(i), 2^-70, 0, 0, e(i));
      if (! isequal (num2hex ([p0(i) p1(i)]), num2hex ([q0 q1])))
        printf ("FAIL qdpow with an exponent per element: element %d\n", i);
        failures += 1;
      endif
    endfor
    failures += expect_error ("binotetra:usage", @() qdpow (3, 0, 0, 0), "argument E is missing");
  endif
  if (binotetra_mex ("available", "ddsqrt"))
    [h, l] = ddsqrt (2);
    failures += expect ("ddsqrt (2)", [h l], {"3ff6a09e667f3bcd", "bc9bdd3413b26455"});
    [h, l] = ddsqrt ([1 2 3], 0);
    [h3, l3] = ddsqrt ([1 2 3], [0 0 0]);
    failures += expect ("ddsqrt ([1 2 3], 0)", [h l], cellstr (num2hex ([h3 l3]))');
    failures += expect_error ("binotetra:usage", @() ddsqrt (), "argument A_HI is missing");
  endif
  if (binotetra_mex ("available", "ddgauss"))
    failures += expect_error ("binotetra:usage", @() ddgauss (eye (2), [1; 2]),
                              "write ddgauss (A, 0, B)");
    x_hi = ddgauss ([2 1; 4 3], 0, [3; 7]);
    failures += expect ("ddgauss (A, 0, b)", x_hi', {one, one});
  endif
  if (binotetra_mex ("available", "qdip"))
    failures += expect_error ("binotetra:usage", @() qdip ([1 2], [3 4]),
                              "write qdip (X, 0, 0, 0, Y)");
  endif

  %% 8. The native types beyond the listing: widening, broadcasting, the
  %% powers of a dd by ddmul, exact comparisons, the operators refused,
  %% indexing, text, constructors, A \ b, failure answers.
  if (all (cellfun (@(f) binotetra_mex ("available", f), {"ddadd", "qdadd", "ddmul", "dddiv", ...
                                                        "qdpow", "ddgauss", "ddtostr", ...
                                                        "ddfromstr", "qdfromstr", "ddexpv"})))
    failures += native_checks ();
  else
    printf ("SKIP the native types: they need the bitetra exports\n");
  endif

  %% 9. The gateway's table against the export table, the calls by the
  %% kinds of the parameters, and the native functions of the kernels.
  failures += table_checks (table, fullfile (folder, "tests", "made_up.def"));

  %% 7. The examples of the documentation page.
  if (all (cellfun (@(f) binotetra_mex ("available", f), {"ddsqrt", "ddinv", "qdsum"})))
    blocks = regexp (fileread (page), '```octave\n((?:(?!```).)*)```\s*```text\n((?:(?!```).)*)```',
                     "tokens");
    if (isempty (blocks))
      printf ("FAIL %s has no example with its output\n", page);
      failures += 1;
    endif
    for j = 1:numel (blocks)
      got = evalc (blocks{j}{1});
      if (! isequal (text_lines (got), text_lines (blocks{j}{2})))
        printf ("FAIL example %d of %s printed:\n%s", j, page, got);
        failures += 1;
      endif
    endfor
    % The octave blocks without their output (the lines that set up the
    % path) must run too: on the path of this test their folders are
    % missing, which addpath only warns about.
    all_blocks = regexp (fileread (page), '```octave\n((?:(?!```).)*)```', "tokens");
    state = warning ("off", "all");
    path0 = path ();
    for j = 1:numel (all_blocks)
      try
        evalc (all_blocks{j}{1});
      catch err
        printf ("FAIL octave block %d of %s: %s\n", j, page, err.message);
        failures += 1;
      end_try_catch
    endfor
    path (path0);
    warning (state);
    printf ("%d octave blocks of %s run, %d compared with their output\n", numel (all_blocks),
            page, numel (blocks));
  else
    printf ("SKIP the documentation example: it needs ddsqrt, ddinv and qdsum\n");
  endif

  if (failures == 0)
    printf ("Octave gateway: all checks passed\n");
  endif
endfunction

% The table the gateway was compiled from against the export table read
% here: every export's name, library, shape, K, kernel and parameter text;
% the signature of a call by kinds of every export (one argument for each
% parameter but the status and info cells, one result for each one the
% export writes); a call by kinds of real exports giving the bits of their
% calls by shape; the made-up export of made_up.def, which uses every
% parameter kind and which the gateway of the tests has with a stand-in,
% called by kinds; and the native functions and operators of dd and qd,
% which must be the exports of their kernels.
function n = table_checks (table, made_up)
  n = 0;
  re = '(?m)^BT_EXPORT\((\w+), (\w+), (\w+), (\d+), (BT_HAND|BT_\w+\(\w+\)), (\(.*\))\)$';
  want = regexp (fileread (table), re, "tokens", "dotexceptnewline");
  made = regexp (fileread (made_up), re, "tokens", "dotexceptnewline");
  got = binotetra_mex ("table");
  names = {got.name};
  for t = [want made]
    t = t{1};
    j = find (strcmp (names, t{2}));
    kernel = regexp (t{5}, '^BT_\w+\((\w+)\)$', "tokens", "once");
    kernel = ifelse_text (isempty (kernel), "", kernel);
    if (numel (j) != 1 || ! strcmp (got(j).library, t{1}) || ! strcmp (got(j).shape, t{3}) ...
        || got(j).k != str2double (t{4}) || ! strcmp (got(j).kernel, kernel) ...
        || ! strcmp (got(j).parameters, t{6}))
      printf ("FAIL the gateway's table has %s otherwise than the table line\n", t{2});
      n += 1;
      continue;
    endif
    % The signature of a call by kinds, from the parameter text.
    p = regexp (t{6}, 'BT_([A-Z]+)\((\w+)\)', "tokens");
    kinds = cellfun (@(q) q{1}, p, "UniformOutput", false);
    taken = cumsum (! ismember (kinds, {"STATUS", "INFO"})) .* ! ismember (kinds, {"STATUS", "INFO"});
    written = ismember (kinds, {"OUT", "IO", "TEXT", "STATUS", "PIVOTS", "INFO"});
    given = cumsum (written) .* written;
    s = binotetra_mex ("signature", t{2});
    if (! isequal ({s.kind}, kinds) || ! isequal ({s.name}, cellfun (@(q) q{2}, p, "UniformOutput", false)) ...
        || ! isequal ([s.argument], taken) || ! isequal ([s.result], given) ...
        || ! isequal (binotetra_mex ("signature", str2double (t{4}), t{6}), s))
      printf ("FAIL the signature of %s by kinds\n", t{2});
      n += 1;
    endif
  endfor
  if (numel (got) != numel (want) + numel (made))
    printf ("FAIL the gateway has %d exports, the tables %d\n", numel (got), numel (want) + numel (made));
    n += 1;
  endif

  % Real exports called by kinds: the bits of their calls by shape.
  if (binotetra_mex ("available", "ddsqrt") && binotetra_mex ("available", "qdadd"))
    x = [2 3; 5 7];
    [h, l] = binotetra_mex ("bykinds", "ddsqrt", x, x, x, 0 * x, 2, 2);
    [h1, l1] = ddsqrt (x, 0 * x);
    q = cell (1, 4);
    [q{:}] = binotetra_mex ("bykinds", "qdadd", 3, 3, 3, 3, [1 2 3], [0 0 0], [0 0 0], [0 0 0], ...
                            [1 1 1] / 3, [0 0 0], [0 0 0], [0 0 0], 3, 1);
    q1 = cell (1, 4);
    [q1{:}] = qdadd ([1 2 3], 0, 0, 0, [1 1 1] / 3, 0, 0, 0);
    if (! same_bits (h, h1) || ! same_bits (l, l1) || ! isequal (size (h), [2 2]) ...
        || ! all (cellfun (@(a, b) same_bits (a(:), b(:)), q, q1)))
      printf ("FAIL a call by kinds differs from the call by shape\n");
      n += 1;
    endif
  endif

  % The made-up export: every kind reaches the stand-in as it says, and
  % what it writes comes back (its stand-in: c = 2 c + a, c_lo = a_lo,
  % ipiv = jpvt + trans, w = alpha, note from label, status 7, info -n).
  a_hi = [1 2 3 4];
  a_lo = [5 6 7 8] * 2^-60;
  c = [1 2; 3 4];
  r = cell (1, 8);
  [r{:}] = binotetra_mex ("ddzzmade", 1, 2, [0.5 2^-60], a_hi, a_lo, 2, c, zeros (2), [3 4], 2, ...
                          1, 1, 16, "T");
  c_hi = 2 * c + reshape (a_hi, 2, 2);
  c_lo = reshape (a_lo, 2, 2);
  ipiv = int32 ([4; 5]);
  expected = {c_hi, c_lo, ipiv, 0.5, 2^-60, "transposed", 7, -2};
  if (! isequal (r, expected) || ! strcmp (class (r{3}), "int32"))
    printf ("FAIL the made-up export called by kinds gives %s\n", disp (r));
    n += 1;
  endif
  n += expect_error ("binotetra:size", @() binotetra_mex ("ddzzmade", 1, 2, [1 2 3], a_hi, a_lo, ...
                     2, c, c, [3 4], 2, 1, 1, 16, "T"), "alpha must be one number");
  n += expect_error ("binotetra:type", @() binotetra_mex ("ddzzmade", 1.5, 2, 1, a_hi, a_lo, ...
                     2, c, c, [3 4], 2, 1, 1, 16, "T"), "trans must be an integer");
  n += expect_error ("binotetra:type", @() binotetra_mex ("ddzzmade", 1, 2, 1, a_hi, a_lo, ...
                     2, c, c, [3.5 4], 2, 1, 1, 16, "T"), "jpvt must hold integers");
  n += expect_error ("binotetra:type", @() binotetra_mex ("ddzzmade", 1, 2, 1, a_hi, a_lo, ...
                     2, c, c, [3 4], 2, 1, 1, 16, 7), "label must be a char row");
  n += expect_error ("binotetra:usage", @() binotetra_mex ("ddzzmade", 1, 2), "takes 14 input arrays");
  n += expect_error ("binotetra:usage", @() binotetra_mex ("signature", 2, "(BT_LEADING(lda))"), ...
                     "cannot read the parameters");

  % The native functions and operators are the exports of their kernels,
  % the element-wise export before a scalar one; a kernel with no Octave
  % function of its name (dd_sqr: Octave has no sqr) has none.
  x = {dd([0.5 2]) / 3, qd([0.5 2]) / 3};
  % The hosts' rule: the export of the IEEE-grade kernel ieee_dd_f before
  % the one of dd_f, element-wise before scalar.
  preferred = struct ();
  for ieee = {"ieee_", ""}
    for shape = {"elementwise", "scalar"}
      for t = want
        t = t{1};
        kernel = regexp (t{5}, ['^BT_\w+\(' ieee{1} '([dq]d_\w+)\)$'], "tokens", "once");
        if (strcmp (t{3}, shape{1}) && ! isempty (kernel) && ! isfield (preferred, kernel{1}))
          preferred.(kernel{1}) = t{2};
        endif
      endfor
    endfor
  endfor
  for kernel = fieldnames (preferred)'
    k = ifelse_number (strncmp (kernel{1}, "dd_", 3), 2, 4);
    op = kernel{1}(4:end);
    if (! ismethod (x{k / 2}, op))
      continue;
    endif
    name = binotetra_mex ("native", op, k);
    state = warning ("off", "binotetra:failure");
    native_words = components_of (feval (op, x{k / 2}), k);
    raw = cell (1, k);
    words = components_of (x{k / 2}, k);
    [raw{:}] = feval (name, words{:});
    warning (state);
    if (! strcmp (name, preferred.(kernel{1})) || ! all (cellfun (@same_bits, native_words, raw)))
      printf ("FAIL %s of a %s number is %s, not %s\n", op, kernel{1}(1:2), name,
              preferred.(kernel{1}));
      n += 1;
    endif
  endfor
  for op = {{"add", @plus}, {"sub", @minus}, {"mul", @times}, {"div", @rdivide}, {"atan2", @atan2}}
    for k = [2 4]
      name = binotetra_mex ("native", op{1}{1}, k, "binary");
      a = x{k / 2};
      b = a + 1;
      got = components_of (op{1}{2} (a, b), k);
      raw = cell (1, k);
      wa = components_of (a, k);
      wb = components_of (b, k);
      [raw{:}] = feval (name, wa{:}, wb{:});
      if (isempty (name) || ! all (cellfun (@same_bits, got, raw)))
        printf ("FAIL the operator %s of %d words is not %s\n", op{1}{1}, k, name);
        n += 1;
      endif
    endfor
  endfor
  % The gateway names no export for an operation the table lacks.
  if (! isempty (binotetra_mex ("native", "zzmade", 2)) || ! isempty (binotetra_mex ("native", "zzmade", 4, "binary")))
    printf ("FAIL the gateway names an export of a kernel the table lacks\n");
    n += 1;
  endif
  printf ("the gateway's table matches the export table; calls by kinds checked\n");
endfunction

% y (a double or a dd) as the number kind (@dd or @qd); NaN in every word
% for a NaN.
function r = number_of (kind, y)
  r = kind (y);
  if (isnumeric (y) && isnan (y))
    w = repmat ({NaN}, 1, numel (comps (r)));
    r = kind (w{:});
  endif
endfunction

% y as a number of the kind of v (a dd or qd), y a double or a dd.
function r = ifelse_kind (v, y)
  if (isa (v, "qd"))
    r = qd (y);
  else
    r = dd (y);
  endif
endfunction

function w = components_of (x, k)
  w = cell (1, k);
  [w{:}] = components (x);
endfunction

function v = ifelse_number (c, a, b)
  if (c)
    v = a;
  else
    v = b;
  endif
endfunction

function t = ifelse_text (c, a, b)
  if (c)
    t = a;
  else
    t = b{1};
  endif
endfunction

% The native types: each check compares bits with the raw calls (hex of
% the components) or the expected logicals, errors by their identifiers.
function n = native_checks ()
  n = 0;
  hex = @(x) strjoin (cellstr (num2hex (cat (2, comps (x){:})(:)))', " ");
  raw = @(varargin) strjoin (cellstr (num2hex (cat (2, varargin{:})(:)))', " ");
  function check (what, got, want)
    if (! strcmp (got, want))
      printf ("FAIL %s:\n  got      %s\n  expected %s\n", what, got, want);
      n += 1;
    endif
  endfunction
  [h, l] = ddsqrt (3);
  x = dd (h, l);                       % sqrt(3) to double-double precision
  q = qd ([1 2], 2^-60, 2^-120, 2^-180);
  % A dd with a qd is a qd; the dd (hi, lo) is (hi, lo, 0, 0); a double is (v, 0).
  [c0, c1, c2, c3] = qdadd ([h h], [l l], 0, 0, [1 2], 2^-60, 2^-120, 2^-180);
  check ("dd + qd", hex (x + q), raw (c0, c1, c2, c3));
  check ("qd + dd", hex (q + x), raw (c0, c1, c2, c3));
  check ("class (dd - qd)", class (x - q), "qd");
  check ("qd (dd)", hex (qd (x)), raw (h, l, 0, 0));
  [r0, r1] = ddsub (0.5, 0, h, l);
  check ("0.5 - dd", hex (0.5 - x), raw (r0, r1));
  [r0, r1] = dddiv (h, l, 7, 0);
  check ("dd / 7", hex (x / 7), raw (r0, r1));
  % Broadcasting: a row with a column, a scalar with a matrix.
  [r0, r1] = ddmul (repmat ([1 2 3], 2, 1), 0, repmat ([h; 2 * h], 1, 3), [l; 2 * l] * [1 1 1]);
  check ("[1 2 3] .* [x; 2x]", hex ([1 2 3] .* [x; 2 * x]), raw (r0, r1));
  [r0, r1] = ddmul (h * ones (2), l, magic (2), 0);
  check ("x * magic (2)", hex (x * magic (2)), raw (r0, r1));
  % Powers: the power export of two operands (ddpower; qdpower, else
  % qdpow for a qd to integer powers), real and dd exponents, numbers on
  % either side.
  [y0, y1] = ddpower (h, l, 5, 0);
  check ("x .^ 5", hex (x .^ 5), raw (y0, y1));
  [y0, y1] = ddpower (h, l, -3, 0);
  check ("x ^ -3", hex (x ^ -3), raw (y0, y1));
  check ("x .^ [0 1]", hex (x .^ [0 1]), raw ([1 h], [0 l]));
  [y0, y1] = ddpower (h, l, 0.5, 0);
  check ("x .^ 0.5", hex (x .^ 0.5), raw (y0, y1));
  [y0, y1] = ddpower (h, l, h, l);
  check ("x .^ x", hex (x .^ x), raw (y0, y1));
  [y0, y1] = ddpower (2, 0, h, l);
  check ("2 .^ x", hex (2 .^ x), raw (y0, y1));
  check ("(1 + 2^-50) .^ 2, exact", hex (dd (1 + 2^-50) .^ 2), raw (1 + 2^-49, 2^-100));
  if (isempty (binotetra_mex ("native", "power", 4, "binary")))
    [p0, p1, p2, p3] = qdpow ([1 2], 2^-60, 2^-120, 2^-180, [3 -2]);
    check ("q .^ [3 -2]", hex (q .^ [3 -2]), raw (p0, p1, p2, p3));
    n += expect_error ("binotetra:type", @() q .^ 0.5, "integers");
  else
    [p0, p1, p2, p3] = qdpower ([1 2], 2^-60, 2^-120, 2^-180, [3 -2], 0, 0, 0);
    check ("q .^ [3 -2]", hex (q .^ [3 -2]), raw (p0, p1, p2, p3));
  endif
  % Rounding to whole numbers, exact where the lower words decide: the
  % number, floor, ceil, fix, round (halves away from zero, as Octave's).
  t = 2^-60;
  rounding = {dd(1, -t),    0, 1, 0, 1;
              dd(1, t),     1, 2, 1, 1;
              dd(-1, t),   -1, -0, -0, -1;
              dd(2.5, -2^-70), 2, 3, 2, 2;
              dd(2.5),      2, 3, 2, 3;
              dd(-2.5),    -3, -2, -2, -3;
              dd(0.5, -2^-80), 0, 1, 0, 0;
              qd(1, 0, 0, -2^-200), 0, 1, 0, 1;
              qd(-0.5, 0, 0, 2^-200), -1, -0, -0, -0;
              dd(2^60, 0.5), dd(2^60), dd(2^60, 1), dd(2^60), dd(2^60, 1)};
  for j = 1:rows (rounding)
    v = rounding{j, 1};
    mk = @(y) ifelse_kind (v, y);
    check (sprintf ("floor, ceil, fix, round of case %d", j),
           strjoin ({hex(floor (v)), hex(ceil (v)), hex(fix (v)), hex(round (v))}, " | "),
           strjoin (cellfun (@(y) hex (mk (y)), rounding(j, 2:5), "UniformOutput", false), " | "));
  endfor
  % mod and rem: Octave's meaning, exact: a, b, mod (a, b), rem (a, b).
  modrem = {7, 3, 1, 1;  -7, 3, 2, -1;  7, -3, -2, 1;  -7.5, -2, -1.5, -1.5;  6, -3, -0, 0;
            -6, 3, 0, -0;  5, 0, 5, NaN;  -1, Inf, NaN, NaN;  -0, 3, 0, -0;
            dd(1, -t), 1, dd(1, -t), dd(1, -t);  dd(-1, t), 1, dd(t), dd(-1, t);
            dd(6, t), -3, dd(-3, t), dd(t)};
  for j = 1:rows (modrem)
    [a, b, m, r] = modrem{j, :};
    for kind = {@dd, @qd}
      A = kind{1} (a);
      check (sprintf ("mod, rem of case %d (%s)", j, class (A)),
             [hex(mod (A, b)) " | " hex(rem (A, b))],
             [hex(number_of (kind{1}, m)) " | " hex(number_of (kind{1}, r))]);
    endfor
  endfor
  if (! isequal (size (mod (dd (magic (3)), [2 3 4])), [3 3]))
    printf ("FAIL mod broadcasts\n");
    n += 1;
  endif
  % The functions under Octave's names, and the constants.
  [g0, g1] = ddtgamma (h, l);
  check ("gamma (x)", hex (gamma (x)), raw (g0, g1));
  [g0, g1, g2, g3] = qdlgamma ([1 2], 2^-60, 2^-120, 2^-180);
  check ("gammaln (q)", hex (gammaln (q)), raw (g0, g1, g2, g3));
  [g0, g1] = ddhypot (h, l, 3, 0);
  check ("hypot (x, 3)", hex (hypot (x, 3)), raw (g0, g1));
  [g0, g1] = ddatan2 (1, 0, h, l);
  check ("atan2 (1, x)", hex (atan2 (1, x)), raw (g0, g1));
  constants = {dd.pi,  "400921fb54442d18 3ca1a62633145c07";
               qd.pi,  "400921fb54442d18 3ca1a62633145c07 b92f1976b7ed8fbc 35c4cf98e804177d";
               dd.e,   "4005bf0a8b145769 3ca4d57ee2b1013a";
               qd.e,   "4005bf0a8b145769 3ca4d57ee2b1013a b92618713a31d3e2 35cc5a6d2b53c26d";
               dd.ln2, "3fe62e42fefa39ef 3c7abc9e3b39803f";
               qd.ln2, "3fe62e42fefa39ef 3c7abc9e3b39803f 3907b57a079a1934 b5aace93a4ebe5d1"};
  for j = 1:rows (constants)
    check (sprintf ("constant %d", j), lower (hex (constants{j, 1})), constants{j, 2});
  endfor
  % Comparisons by exact value: == ~= < <= > >= against the expected.
  u = 2^-52;
  cases = {dd(1, u / 2),  dd(1 + u, -u / 2),       [1 0 0 1 0 1];  % one value, other words
           dd(0),          dd(-0),                  [1 0 0 1 0 1];
           dd(NaN),        dd(NaN),                 [0 1 0 0 0 0];
           dd(1),          NaN,                     [0 1 0 0 0 0];
           dd(Inf, -Inf),  0,                       [0 1 0 0 0 0];  % infinities of both signs
           dd(Inf, 1),     dd(Inf),                 [1 0 0 1 0 1];
           dd(-Inf),       dd(-1e308, -1e291),      [0 1 1 1 0 0];
           1,              dd(1, 2^-100),           [0 1 1 1 0 0];
           dd(0.1),        dd("0.1"),               [0 1 0 0 1 1];
           dd(2^-1074),    0,                       [0 1 0 0 1 1];
           qd(1, 2^-60, 2^-120, 2^-180), dd(1, 2^-60), [0 1 0 0 1 1];
           qd(1, 2^-60, 0, -2^-1074),    dd(1, 2^-60), [0 1 1 1 0 0];
           dd(1.5 * 2^1023),  dd(-1.5 * 2^1023),    [0 1 0 0 1 1];  % a two-sum overflows
           dd(2^1023, 2^1023), dd(1.5 * 2^1023, 2^1022), [1 0 0 1 0 1];
           dd(2^1020),     dd(2^1020, 2^-1074),     [0 1 1 1 0 0]};
  for j = 1:rows (cases)
    [a, b, want] = cases{j, :};
    got = [a == b, a ~= b, a < b, a <= b, a > b, a >= b];
    if (! isequal (got, logical (want)))
      printf ("FAIL comparison %d: == ~= < <= > >= give %s\n", j, mat2str (got));
      n += 1;
    endif
  endfor
  if (! isequal (dd ([1 2 3]) < [2; 3], logical ([1 0 0; 1 1 0])))
    printf ("FAIL broadcast comparison\n");
    n += 1;
  endif
  % A non-square divisor, matrix powers and bad exponents refuse.
  n += expect_error ("binotetra:size", @() 1 / dd ([1 2]), "must be a scalar");
  n += expect_error ("binotetra:size", @() dd (magic (2)) ^ 2, "mpower");
  n += expect_error ("binotetra:size", @() dd ([1 2 3]) + [1 2], "nonconformant");
  % Indexing, assignment (a qd element widens the array), deletion, end,
  % size, numel, concatenation, transposes.
  a = dd (reshape (1:6, 2, 3), 2^-60);
  check ("a(2, end)", hex (a(2, end)), raw (6, 2^-60));
  check ("a(end)", hex (a(end)), raw (6, 2^-60));
  check ("a(:, 2)'", hex (a(:, 2)'), raw ([3 4], [2^-60 2^-60]));
  if (! isequal ([size(a), numel(a), size(a, 2)], [2 3 6 3]) || ! isscalar (a(1)) || isempty (a))
    printf ("FAIL size, numel of a dd\n");
    n += 1;
  endif
  b = a;
  b(1, 1) = qd (7, 2^-60, 2^-120, 0);
  check ("a(1, 1) = qd", [class(b) " " hex(b(1, 1))], ["qd " raw(7, 2^-60, 2^-120, 0)]);
  b(:, 1) = [];
  check ("a(:, 1) = []", mat2str (size (b)), "[2 2]");
  b = a;
  b(2, 4) = 1;
  check ("growing", hex (b(:, 4)), raw ([0; 1], [0; 0]));
  check ("[dd, qd; double]", [class([x, q(1)]) " " hex([x; 3])], ["qd" " " raw([h; 3], [l; 0])]);
  % Text through the printer, constructors through the parser.
  [t, s] = ddtostr (h, l);
  check ("num2str (x)", num2str (x), t);
  check ("num2str (x, 5)", num2str (x, 5), "1.7321e+00");
  check ("num2str of a matrix", num2str (dd ([1 -2; 30 4])), ["1e+00  -2e+00"; "3e+01   4e+00"]);
  check ("display", strtrim (evalc ("x")), ["x = " t]);
  check ("disp", strtrim (evalc ("disp (dd ([1 2]))")), "1e+00  2e+00");
  n += expect_error ("binotetra:usage", @() num2str (x, 1101), "DIGITS");
  [f0, f1] = ddfromstr ({"0.1", "-1e-400"});
  check ("dd ({'0.1', '-1e-400'})", hex (dd ({"0.1", "-1e-400"})), raw (f0, f1));
  n += expect_error ("binotetra:parse", @() qd (["1/3"; "0.5"]), "'1/3' is not a number");
  n += expect_error ("binotetra:type", @() dd (q), "does not narrow");
  n += expect_error ("binotetra:type", @() dd (int64 (2^53) + 1), "rounded");
  check ("dd (int8 (-5))", hex (dd (int8 (-5))), raw (-5, 0));
  % A \ b through the elimination export, one call per column.
  A = [4 3; 6 3];
  [g0, g1] = ddgauss (A, 0, [1; 2], 0);
  [e0, e1] = ddgauss (A, 0, [h; 0], [l; 0]);
  check ("A \\ [b1 b2]", hex (dd (A) \ [dd([1; 2]), [x; 0]]), raw ([g0 e0], [g1 e1]));
  check ("[b1 b2].' / A.'", hex ([dd([1; 2]), [x; 0]].' / dd (A).'), raw ([g0 e0].', [g1 e1].'));
  check ("x \\ 2", hex (x \ 2), hex (2 / x));
  n += expect_error ("binotetra:size", @() dd (ones (2, 3)) \ dd ([1; 2]), "square");
  if (binotetra_mex ("available", "ddgemm"))
    n += linalg_checks (hex, raw);
  else
    printf ("SKIP the matrix operations: they need the bitetralin exports\n");
  endif
  % No failure answers: exp (dd (800)) is Inf, without a warning.
  lastwarn ("");
  y = exp (dd ([1 800]));
  if (! isempty (lastwarn ()) || any (binotetra_failed ("ddexpv", y)))
    printf ("FAIL exp (dd ([1 800])): warning '%s'\n", lastwarn ());
    n += 1;
  endif
  check ("exp (dd (800))", hex (y(2)), raw (Inf, 0));
  n += edge_checks (hex, raw);
endfunction

% The numbers at the edges of their range: each native result has the bits
% of the raw call of bitetra's export, and its leading words are those IEEE
% 754's rules give (every word) or the nearest binary64 of the true value
% (the leading word).
function n = edge_checks (hex, raw)
  n = 0;
  z = "0000000000000000";
  inf = "7ff0000000000000";
  ninf = "fff0000000000000";
  nz = "8000000000000000";
  nanw = "7ff8000000000000";
  p = dd ("3.14159265358979323846264338327950288419716939937510");
  [p0, p1] = components (p);
  [h0, h1] = components (p / 2);
  a = dd (hex2num ("3ff27457fa579b6c"), -hex2num ("3c9fed5d2960e845"));
  b = dd (hex2num ("3ff27457fa579b6b"), hex2num ("3c9ff79316a52c70"));
  [a0, a1] = components (a);
  [b0, b1] = components (b);
  sq = @(varargin) edge_raw ("qdsqrtv", 4, varargin{:});
  edges = {"sin (dd (1e300))", sin(dd(1e300)), edge_raw("ddsinv", 2, 1e300), {"bfea2c16b010e385"};
           "cos (dd (1e300))", cos(dd(1e300)), edge_raw("ddcosv", 2, 1e300), {"bfe2699022adc4c1"};
           "tan (dd (1e300))", tan(dd(1e300)), edge_raw("ddtanv", 2, 1e300), {"3ff6be411f37ac77"};
           "sin (qd (1e100))", sin(qd(1e100)), edge_raw("qdsinv", 4, 1e100), {"bfd85c5e5b929359"};
           "sin (dd (1e30))", sin(dd(1e30)), edge_raw("ddsinv", 2, 1e30), {"3f831c608f107767"};
           "sin (dd (1e22))", sin(dd(1e22)), edge_raw("ddsinv", 2, 1e22), {"bfeb453ab76bf397"};
           "sin (p)", sin(p), edge_raw("ddsinv", 2, p0, p1), {"b92f1976b7ed8fbc"};
           "cos (p / 2)", cos(p / 2), edge_raw("ddcosv", 2, h0, h1), {"b91f1976b7ed8fbc"};
           "tan (p / 2)", tan(p / 2), edge_raw("ddtanv", 2, h0, h1), {"c6c0769b1bb38249"};
           "dd (1) / 0", dd(1) / 0, edge_raw("dddiv", 2, 1, 0, 0, 0), {inf, z};
           "dd (-1) / 0", dd(-1) / 0, edge_raw("dddiv", 2, -1, 0, 0, 0), {ninf, z};
           "dd (1) / dd (-0)", dd(1) / dd(-0), edge_raw("dddiv", 2, 1, 0, -0, 0), {ninf, z};
           "dd (Inf) + 1", dd(Inf) + 1, edge_raw("ddadd", 2, Inf, 0, 1, 0), {inf, z};
           "dd (Inf) * 2", dd(Inf) * 2, edge_raw("ddmul", 2, Inf, 0, 2, 0), {inf, z};
           "dd (1e308) + dd (1e308)", dd(1e308) + dd(1e308), ...
           edge_raw("ddadd", 2, 1e308, 0, 1e308, 0), {inf, z};
           "dd (0) / 0", dd(0) / 0, edge_raw("dddiv", 2, 0, 0, 0, 0), {nanw, nanw};
           "dd (1.4e300) * 1", dd(1.4e300) * 1, edge_raw("ddmul", 2, 1.4e300, 0, 1, 0), ...
           {"7e40b95d9266b8ba"};
           "dd (3) / 1e305", dd(3) / 1e305, edge_raw("dddiv", 2, 3, 0, 1e305, 0), ...
           {"00b5111453dbe818"};
           "dd (1e301) * 1e-10", dd(1e301) * 1e-10, edge_raw("ddmul", 2, 1e301, 0, 1e-10, 0), ...
           {"7c59a742461887f7"};
           "exp (dd (709.5))", exp(dd(709.5)), edge_raw("ddexpv", 2, 709.5), {"7fe81e9b4b52d0c9"};
           "exp (dd (-709.5))", exp(dd(-709.5)), edge_raw("ddexpv", 2, -709.5), ...
           {"00054e90c99fb878"};
           "b - a", b - a, edge_raw("ddsub", 2, b0, b1, a0, a1), {"bc1b0fbff9eb4b00"};
           "dd (-0) + dd (-0)", dd(-0) + dd(-0), edge_raw("ddadd", 2, -0, 0, -0, 0), {nz, z};
           "dd (-0) * 5", dd(-0) * 5, edge_raw("ddmul", 2, -0, 0, 5, 0), {nz, z};
           "dd (0) * -1", dd(0) * -1, edge_raw("ddmul", 2, 0, 0, -1, 0), {nz, z}};
  % The quad-double square roots, once the table's qd sqrt is IEEE-grade.
  if (binotetra_mex ("available", "qdsqrtv") && qd_sqrt_is_ieee ())
    edges = [edges;
             {"sqrt (qd (Inf))", sqrt(qd(Inf)), sq(Inf), {inf, z, z, z};
              "sqrt (qd (1e-301))", sqrt(qd(1e-301)), sq(1e-301), {"20b08febd069895a"};
              "sqrt (qd (1e301))", sqrt(qd(1e301)), sq(1e301), {"5f2ee9eda5891d4d"};
              "sqrt (qd (1e299))", sqrt(qd(1e299)), sq(1e299), {"5ef8bb24846db10b"}}];
  endif
  lastwarn ("");
  for j = 1:rows (edges)
    [what, got, c, want] = edges{j, :};
    words = strsplit (hex (got), " ");
    if (! strcmp (hex (got), c) || ! isequal (words(1:numel (want)), want))
      printf ("FAIL edge %s: %s, the C export %s\n", what, hex (got), c);
      n += 1;
    endif
  endfor
  if (! isempty (lastwarn ()))
    printf ("FAIL the edges warned: %s\n", lastwarn ());
    n += 1;
  endif
  printf ("%d cases at the edges of the range\n", rows (edges));
endfunction

% The words of the raw call of the export `name` (k components) as hex.
function t = edge_raw (name, k, varargin)
  r = cell (1, k);
  [r{:}] = feval (name, varargin{:});
  t = strjoin (cellstr (num2hex (cat (2, r{:})(:)))', " ");
endfunction

% Whether the table's qdsqrtv is generated from an IEEE-grade kernel.
function t = qd_sqrt_is_ieee ()
  here = fileparts (mfilename ("fullpath"));
  text = fileread (fullfile (here, "..", "..", "..", "exports", "exports.def"));
  t = ! isempty (regexp (text, "BT_EXPORT\\(bitetra, qdsqrtv, [a-z]+, 4, BT_LANES\\(ieee_", "once"));
endfunction

function c = comps (x)
  c = cell (1, 2 + 2 * isa (x, "qd"));
  [c{:}] = components (x);
endfunction

% The native form of a listed case, where dd and qd have the operation: the
% operator or function on the listed inputs gives the listed components
% (the text for the printers; for the parsers the constructor, which
% refuses malformed text).  Returns the failures and whether it compared.
function [n, compared] = check_native (name, ins, outs, fields)
  n = 0;
  compared = 1;
  if (name(1) == "d")
    k = 2;
    make = @dd;
  else
    k = 4;
    make = @qd;
  endif
  op = name(3:end);
  ops = struct ("add", @plus, "sub", @minus, "mul", @times, "div", @rdivide);
  funs = struct ("sqrt", @sqrt, "sqrtv", @sqrt, "exp", @exp, "expv", @exp, "sin", @sin, ...
                 "sinv", @sin, "cos", @cos, "cosv", @cos, "tan", @tan, "tanv", @tan, "log", @log);
  % The other functions of the table, by Octave's names.
  for f = {"atan", "asin", "acos", "sinh", "cosh", "tanh", "asinh", "acosh", "atanh", "expm1", ...
           "log1p", "log2", "log10", "cbrt", "erf", "erfc", "floor", "ceil", "round"}
    funs.(f{1}) = str2func (f{1});
  endfor
  funs.trunc = @fix;
  funs.tgamma = @gamma;
  funs.lgamma = @gammaln;
  binary_funs = struct ("atan2", @atan2, "hypot", @hypot, "power", @power);
  if (isfield (binary_funs, op))
    if (! strcmp (binotetra_mex ("native", op, k, "binary"), name))
      compared = 0;
      return;
    endif
    r = binary_funs.(op) (make (ins{1:k}), make (ins{k+1:2*k}));
    got = cell (1, k);
    [got{:}] = components (r);
    if (! isa (r, class (make ())) || ! same_bits ([got{:}], [outs{:}]))
      printf ("FAIL %s through %s\n", name, class (r));
      n = 1;
    endif
    return;
  endif
  % Only the export that the native function stands for (the gateway's
  % choice: ddsqrtv, of the IEEE-grade kernel, not ddsqrt, for sqrt of a dd).
  if (isfield (funs, op))
    base = regexprep (op, "v$", "");
    if (! strcmp (binotetra_mex ("native", base, k), name))
      compared = 0;
      return;
    endif
  endif
  state = warning ("off", "binotetra:failure");
  if (isfield (ops, op))
    r = ops.(op) (make (ins{1:k}), make (ins{k+1:2*k}));
  elseif (isfield (funs, op))
    r = funs.(op) (make (ins{1:k}));
  elseif (strcmp (op, "pow") && all (ins{k+1}(:) == fix (ins{k+1}(:)))
          && ! binotetra_mex ("available", "qdpower"))
    % .^ is qdpow's power only where the library has no qdpower (the
    % real power, whose own listing case covers it then).
    r = make (ins{1:k}) .^ ins{k+1};
  elseif (strcmp (op, "gauss"))
    r = make (ins{1:k}) \ make (ins{k+1:2*k});
    outs = outs(1:k);
  elseif (strcmp (op, "tostr") && fields.status == 0 && fields.size >= 200)
    text = num2str (make (ins{:}), fields.digits);
    warning (state);
    if (! strcmp (text, fields.text))
      printf ("FAIL num2str (%s (...), %d) gives \"%s\", %s \"%s\"\n", class (make ()),
              fields.digits, text, name, fields.text);
      n = 1;
    endif
    return;
  elseif (strcmp (op, "fromstr") && fields.status == 1)
    warning (state);
    n = expect_error ("binotetra:parse", @() make (fields.text));
    return;
  elseif (strcmp (op, "fromstr"))
    r = make (fields.text);
  else
    compared = 0;
    warning (state);
    return;
  endif
  warning (state);
  got = cell (1, k);
  [got{:}] = components (r);
  if (! isa (r, class (make ())) || ! same_bits ([got{:}], [outs{:}]))
    printf ("FAIL %s through %s:\n  got      %s\n  expected %s\n", name, class (r),
            strjoin (cellstr (num2hex ([got{:}](:)))', " "),
            strjoin (cellstr (num2hex ([outs{:}](:)))', " "));
    n = 1;
  endif
endfunction

% A record of a string export: the printers give the listed status and
% text, the parsers the listed components and status.
function n = check_string_case (name, ins, outs, fields)
  n = 0;
  if (isfield (fields, "digits"))
    [text, status] = feval (name, ins{:}, fields.digits, fields.size);
    if (status != fields.status || ! (strcmp (text, fields.text)
                                      || (isempty (text) && isempty (fields.text))))
      printf ("FAIL %s (%s, digits %d, size %d): status %d text \"%s\", expected %d \"%s\"\n",
              name, strjoin (cellstr (num2hex ([ins{:}]))', " "), fields.digits, fields.size,
              status, text, fields.status, fields.text);
      n = 1;
    endif
  else
    got = cell (1, numel (outs));
    [got{:}, status] = feval (name, fields.text);
    if (status != fields.status || ! same_bits ([got{:}], [outs{:}]))
      printf ("FAIL %s (\"%s\"): status %d words %s, expected %d %s\n", name, fields.text,
              status, strjoin (cellstr (num2hex ([got{:}]))', " "), fields.status,
              strjoin (cellstr (num2hex ([outs{:}]))', " "));
      n = 1;
    endif
  endif
endfunction

function c = text_lines (s)
  c = strtrim (strsplit (s, "\n"));
  c = c(! cellfun (@isempty, c));
endfunction

% The same bits, any NaN matching any NaN: the sign and payload of a NaN
% are not defined (an array form and its scalar export may differ there).
function ok = same_bits (a, b)
  ok = isequal (size (a), size (b));
  if (ok)
    a = a(:);
    b = b(:);
    a(isnan (a)) = NaN;
    b(isnan (b)) = NaN;
    ok = isequal (num2hex (a), num2hex (b));
  endif
endfunction

function n = expect (what, got, hex)
  n = 0;
  want = char (hex(:));
  if (! isequal (num2hex (got(:)), want))
    printf ("FAIL %s: got %s\n", what, strjoin (cellstr (num2hex (got(:)))', " "));
    n = 1;
  endif
endfunction

function n = expect_error (id, f, text)
  n = 1;
  if (nargin < 3)
    text = "";
  endif
  try
    f ();
    printf ("FAIL no error, expected %s\n", id);
  catch err
    if (strcmp (err.identifier, id) && (isempty (text) || ! isempty (strfind (err.message, text))))
      n = 0;
    else
      printf ("FAIL error %s (%s), expected %s\n", err.identifier, err.message, id);
    endif
  end_try_catch
endfunction

% The matrix operations of dd and qd (bitetralin): each against the raw
% calls it stands on, exact cases, failures and the thread setting.
function n = linalg_checks (hex, raw)
  n = 0;
  function check (what, got, want)
    if (! strcmp (got, want))
      printf ("FAIL %s:\n  got      %s\n  expected %s\n", what, got, want);
      n += 1;
    endif
  endfunction
  seed = 20270104;
  printf ("matrix operations: seed %d\n", seed);
  rand ("seed", seed);
  for k = [2 4]
    p = {"dd", "qd"}{k / 2};
    mk = @(r, c) feval (p, rand (r, c) - 0.5) / 3;   % words all set
    a = mk (3, 4);
    b = mk (4, 2);
    wa = comps (a);
    wb = comps (b);
    out = cell (1, k + 1);
    [out{:}] = feval ([p "gemm"], 0, 0, 3, 2, 4, [1 zeros(1, k - 1)], wa{:}, 3, wb{:}, 4, ...
                      zeros (1, k), repmat ({zeros(3, 2)}, 1, k){:}, 3);
    check ([p " A * B"], hex (a * b), raw (out{1:k}));
    s = mk (4, 4);
    ws = comps (s);
    f = cell (1, k + 2);
    [f{:}] = feval ([p "getrf"], 4, 4, ws{:}, 4, 4);
    y = cell (1, k + 1);
    [y{:}] = feval ([p "getrs"], 0, 4, 2, f{1:k}, 4, double (f{k + 1}), wb{:}, 4);
    check ([p " linsolve (S, B)"], hex (linsolve (s, b)), raw (y{1:k}));
    [y{:}] = feval ([p "getri"], 4, f{1:k}, 4, double (f{k + 1}));
    check ([p " inv"], hex (inv (s)), raw (y{1:k}));
    check ([p " lu (S)"], hex (lu (s)), raw (f{1:k}));
    [L, U, P] = lu (s);
    lw = cellfun (@(c) tril (c, -1), f(1:k), "UniformOutput", false);
    lw{1} += eye (4);
    check ([p " [L, U, P] = lu: L"], hex (L), raw (lw{:}));
    check ([p " [L, U, P] = lu: U"], hex (U), raw (cellfun (@triu, f(1:k), "UniformOutput", false){:}));
    check ([p " [L, U, P] = lu: P a permutation"], hex (P' * (P * s)), hex (s));
    [L2, U2] = lu (s);
    check ([p " [L, U] = lu: P' L"], hex (L2), hex (P' * L));
    t = s.' * s + feval (p, 4 * eye (4));
    wt = comps (t);
    c = cell (1, k + 1);
    [c{:}] = feval ([p "potrf"], 1, 4, wt{:}, 4);
    check ([p " chol"], hex (chol (t)), raw (cellfun (@triu, c(1:k), "UniformOutput", false){:}));
  endfor
  % Exact cases: an inner product that binary64 loses, the inverse of a
  % permutation (the pivoting), a Cholesky factor, a condition number.
  check ("cancelling dot", hex (dd ([1e16 1 -1e16]) * [1; 1; 1]), raw (1, 0));
  P3 = [0 1 0; 0 0 1; 1 0 0];
  check ("inverse of a permutation", hex (inv (dd (P3))), raw (P3', zeros (3)));
  check ("chol exact", hex (chol (qd ([4 2; 2 10]))), raw ([2 1; 0 3], zeros (2), zeros (2), zeros (2)));
  D = dd (diag ([1 2^-40 3]));
  check ("cond 1", hex (cond (D)), raw (3 * 2^40, 0));
  check ("cond Inf", hex (cond (D, Inf)), raw (3 * 2^40, 0));
  [R, q] = chol (dd ([1 2; 2 1]));
  if (q != 2 || ! isequal (size (R), [1 1]))
    printf ("FAIL [R, p] = chol of an indefinite matrix: p = %d\n", q);
    n += 1;
  endif
  n += expect_error ("binotetra:chol", @() chol (dd ([1 2; 2 1])), "order 2");
  n += expect_error ("binotetra:size", @() dd (ones (2, 3)) * dd (ones (2, 3)), "nonconformant");
  n += expect_error ("binotetra:usage", @() cond (dd (eye (2)), 2), "SVD");
  warning ("error", "binotetra:singular", "local");
  n += expect_error ("binotetra:singular", @() inv (dd ([1 2; 2 4])), "zero pivot in column 2");
  n += expect_error ("binotetra:singular", @() linsolve (dd ([1 2; 2 4]), [1; 1]), "zero pivot in column 2");
  % The thread count: set, read back, the same bits for 1 and 3 threads on
  % a product the pool takes (70^3 multiply-adds).
  before = bitetralin_threads ();
  for t = [1 3 7]
    if (bitetralin_threads (t) != t)
      printf ("FAIL bitetralin_threads (%d)\n", t);
      n += 1;
    endif
  endfor
  n += expect_error ("binotetra:usage", @() bitetralin_threads (-1), "thread count");
  big = dd (rand (70) - 0.5) / 3;
  bitetralin_threads (1);
  one = hex (big * big);
  bitetralin_threads (3);
  check ("3 threads against 1", hex (big * big), one);
  bitetralin_threads (before);
endfunction

