function failures = binotetra_reference_test (program, page, table)
% BINOTETRA_REFERENCE_TEST  Check the Octave functions bit for bit.
%
%   FAILURES = BINOTETRA_REFERENCE_TEST (PROGRAM, PAGE, TABLE) runs PROGRAM (the
%   reference_cases program of the build), which calls every export from C
%   and lists inputs and results as bit patterns, calls the same exports
%   through the .m functions and binotetra_mex on the same inputs, and
%   compares every output with num2hex.  Known answers, the help text of
%   every function and the argument checks of the gateway are tested too,
%   and every octave block of the documentation page PAGE that is followed
%   by a text block is run and must print that text.  The folder of the .m
%   functions must hold exactly one for every export of the export table
%   TABLE (exports/exports.def).  Returns the number of failures; exports
%   that the library lacks are reported as skipped.

  failures = 0;
  %% 0. One .m function for every export of the table, and none else.
  % The exports of bitetra are not bound yet: left out until they are.
  exports = regexp (fileread (table), '(?m)^BT_EXPORT\((?!bitetra,)\w+, (\w+),', "tokens");
  exports = cellfun (@(t) t{1}, exports, "UniformOutput", false);
  if (isempty (exports))
    error ("%s lists no export", table);
  endif
  folder = fileparts (fileparts (mfilename ("fullpath")));
  files = dir (fullfile (folder, "*.m"));
  functions = regexprep ({files.name}, '\.m$', "");
  for f = setdiff (exports, functions)
    printf ("FAIL %s is in the export table but %s has no %s.m\n", f{1}, folder, f{1});
    failures += 1;
  endfor
  for f = setdiff (functions, exports)
    printf ("FAIL %s/%s.m is no export of the export table\n", folder, f{1});
    failures += 1;
  endfor
  printf ("%d exports in the table, %d .m functions\n", numel (exports), numel (functions));

  [status, listing] = system (['"' program '"']);
  if (status != 0)
    error ("%s failed with status %d", program, status);
  endif

  %% 1. Every case of the reference listing.
  lines = strsplit (listing, "\n");
  ncases = 0;
  nskip = 0;
  names = {};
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
        while (! strcmp (strtrim (lines{i}), "end"))
          t = strsplit (strtrim (lines{i}));
          i += 1;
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
        ncases += 1;
        if (! binotetra_mex ("available", name))
          printf ("FAIL %s: listed by the C program but not available to Octave\n", name);
          failures += 1;
          continue;
        endif
        got = cell (1, numel (outs));
        [got{:}] = feval (name, ins{:});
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
  if (! isequal (sort (unique (names)), sort (exports)))
    printf ("FAIL the listing does not cover every export\n");
    failures += 1;
  endif
  printf ("%d reference cases compared, %d exports skipped\n", ncases, nskip);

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

  %% 3. Help text of every function.
  for j = 1:numel (exports)
    txt = get_help_text (exports{j});
    if (isempty (strfind (txt, upper (exports{j}))))
      printf ("FAIL %s has no help text\n", exports{j});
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
    failures += expect_error ("binotetra:size", @() binotetra_mex ("ddsqrt", [1 2], 0));
  endif
  if (binotetra_mex ("available", "ddgauss"))
    failures += expect_error ("binotetra:size", @() ddgauss (ones (2, 3), ones (2, 3), ...
                                                            [1; 2], [0; 0]));
  endif
  if (binotetra_mex ("available", "qdpow"))
    failures += expect_error ("binotetra:size", @() qdpow (1, 0, 0, 0, [1 2]));
  endif

  %% 5. The examples of the documentation page.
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
  else
    printf ("SKIP the documentation example: it needs ddsqrt, ddinv and qdsum\n");
  endif

  if (failures == 0)
    printf ("Octave gateway: all checks passed\n");
  endif
endfunction

function c = text_lines (s)
  c = strtrim (strsplit (s, "\n"));
  c = c(! cellfun (@isempty, c));
endfunction

function ok = same_bits (a, b)
  ok = isequal (size (a), size (b)) && isequal (num2hex (a(:)), num2hex (b(:)));
endfunction

function n = expect (what, got, hex)
  n = 0;
  want = char (hex(:));
  if (! isequal (num2hex (got(:)), want))
    printf ("FAIL %s: got %s\n", what, strjoin (cellstr (num2hex (got(:)))', " "));
    n = 1;
  endif
endfunction

function n = expect_error (id, f)
  n = 1;
  try
    f ();
    printf ("FAIL no error, expected %s\n", id);
  catch err
    if (strcmp (err.identifier, id))
      n = 0;
    else
      printf ("FAIL error %s (%s), expected %s\n", err.identifier, err.message, id);
    endif
  end_try_catch
endfunction
