"""The YGS lists and report cards: seven lists on A4 landscape, five cards on A4 portrait (the
A5 cards two to a sheet by the height of their detail section), two of them with the student's
topic results in a subreport over MaddeY<no> and KonularY."""
from uret import *  # noqa: F401,F403

# The columns of ygs<no> in the table's own order; the lists declare the leading ones by
# position, so a list reads them whatever the bound table calls them.
YGS_FIELDS = (["s_no", "Adi", "Grno", "DERNO", "KT", "Bolum", "Kimlik"]
              + [t + c for t in ("SAY1", "SOZ1") for c in "DYN"]
              + ["SAY1PUAN", "SOZ1PUAN", "EA1PUAN"]
              + [t + c for t in ("MAT1", "GEO1", "FIZ1", "KIM1", "BIY1", "TUR1", "TAR1", "COG1",
                                 "FEL1") for c in "DYN"]
              + ["der_say1", "der_soz1", "der_ea1", "gder_say1", "gder_soz1", "gder_ea1",
                 "C_Say1", "C_Soz1", "tt", "D_Say1", "D_Soz1"]
              + ["YGS%dP" % k for k in range(1, 7)] + ["der%d" % k for k in range(1, 7)]
              + ["gder%d" % k for k in range(1, 7)])
assert len(YGS_FIELDS) == 72 and YGS_FIELDS[59] == "YGS6P" and YGS_FIELDS[53] == "D_Soz1"

T = "Osmaster"
SUMS = [("Sos", ("TAR1", "COG1", "FEL1")), ("Mat", ("MAT1", "GEO1")),
        ("Fen", ("FIZ1", "KIM1", "BIY1"))]


def positional_table(d, alias, count):
    d.table(1, alias, [{"name": f, "position": i} for i, f in enumerate(YGS_FIELDS[:count])])


def ygs_list(name, alias, count, cols, bands, grouped, inst, title, sorttext,
             avg_label="ORTALAMALAR", size=8, sums=False):
    """One line per student; the heading always in the page header (the logo rule looks there);
    a grouped list keeps its groups as they arrive and averages in each group footer."""
    d = Def(name, LAND, LAND_W, size)
    positional_table(d, alias, count)
    if sums:
        sum_formulas(d)
    place(cols, d.width)
    for c in cols:
        if c.avg:
            d.formula(c.avg[0], c.avg[1])
    if grouped:
        # Every run of one group number is a group of its own, with its own averages.
        d.d["groups"] = [{"value": "{%s.Grno}" % alias, "runSummaries": True}]
        group_order(d, alias, "Grno")
    d.section("Section1", "reportHeader", 0)
    d.section("Section2", "pageHeader", 0)
    heading(d, inst, title, None, sorttext, True)
    top = 860
    for caption, first, last in bands:
        a, b = cols[first], cols[last]
        d.text(caption, a.left, top, b.left + b.width - a.left, 220, font=BOLD, align="center")
        d.hline(a.left + 30, top + 225, b.left + b.width - a.left - 60, 5)
    for c in cols:
        if c.align == "right":
            d.text(c.caption, c.left, top + 260, c.width - 40, 220, font=BOLD, align="right")
        else:
            d.text(c.caption, c.left + 150, top + 260, c.width - 150, 220, font=BOLD)
    d.hline(0, top + 520, d.width, 15)
    for a, b in zip([b[1] for b in bands], [b[2] for b in bands]):
        d.vline(cols[a].left, top, 520, 5)
    d.sec["height"] = top + 560
    if grouped:
        d.section("Section6", "groupHeader", 0, group=1)
    d.section("Section3", "details", 280)
    for c in cols:
        if c.align == "right":
            d.field(c.value, c.left, 20, c.width - 40, 220, dec=c.dec, align="right")
        else:
            d.field(c.value, c.left + 150, 20, c.width - 150, 220, align="left")
    d.hline(0, 265, d.width, 5)

    def averages():
        lc = next(c for c in cols if c.align == "left")
        first_avg = next(c for c in cols if c.avg)
        d.text(avg_label, lc.left + 150, 80, first_avg.left - lc.left - 150, 220, font=BOLD)
        for c in cols:
            if c.avg:
                d.field("{@%s}" % c.avg[0], c.left, 80, c.width - 40, 220, dec=c.avgdec)
        d.hline(0, 20, d.width, 15)
    if grouped:
        d.section("Section7", "groupFooter", 420, group=1)
        averages()
        d.section("Section4", "reportFooter", 0)
    else:
        d.section("Section4", "reportFooter", 420)
        averages()
    d.section("Section5", "pageFooter", 300)
    d.page_number()
    d.write()
    return d


def liste_ygs():
    A = "osmaster"

    def col(cap, field, width, dec, avg=None):
        return Col(cap, "{%s.%s}" % (A, field), width, dec=dec,
                   avg=(avg, "Average ({%s.%s})" % (A, field.lower())) if avg else None,
                   avgdec=2)
    cols = [Col("Sıra", "RecordNumber", 450), Col("Grup", "{%s.Grno}" % A, 450),
            Col("No", "{%s.DERNO}" % A, 600), Col("Adı Soyadı", "{%s.Adi}" % A, 2400, align="left")]
    bands = []
    for caption, code, prefix in (("SAYISAL", "SAY1", "say"), ("SÖZEL", "SOZ1", "soz")):
        start = len(cols)
        cols += [col("Doğru", code + "D", 600, 0, prefix + "dogort"),
                 col("Yanlış", code + "Y", 600, 0, prefix + "yanort"),
                 col("Net", code + "N", 650, 2, prefix + "netort")]
        bands.append((caption, start, start + 2))
    for k in range(1, 7):
        cols.append(col("YGS%d" % k, "YGS%dP" % k, 800, 3))
    cols.append(Col("Sıra", "RecordNumber", 450))
    ygs_list("ListeYGS", A, 60, cols, bands, False, "Text19", "Text23", "Text25",
             avg_label="Ortalamalar")


def main_subject_cols(grouped):
    """Sıra, Gr, No, Soyadı Adı and the four main subjects, with the averages of the lists."""
    g = ", {%s.Grno})" % T if grouped else ")"
    cols = [Col("Sıra", "RecordNumber", 420), Col("Gr", "{%s.Grno}" % T, 380),
            Col("No", "{%s.DERNO}" % T, 520), Col("Soyadı Adı", "{%s.Adi}" % T, 1800, align="left")]
    bands = []
    subjects = [("Türkçe", "tur", ["{%s.TUR1%s}" % (T, c) for c in "DYN"]),
                ("Sosyal Bil.", "tar", ["{@SosDog}", "{@SosYan}", "{@SosNet}"]),
                ("Matematik", "mat", ["{@MatDog}", "{@MatYan}", "{@MatNet}"]),
                ("Fen Bil.", "fiz", ["{@FenDog}", "{@FenYan}", "{@FenNet}"])]
    for caption, prefix, values in subjects:
        start = len(cols)
        for letter, value, dec in zip("DYN", values, (0, 0, 2)):
            cols.append(Col(letter, value, 420 if letter != "N" else 520, dec=dec,
                            avg=(prefix + letter.lower() + "ort", "Average (%s%s" % (value, g)),
                            avgdec=1 if letter != "N" else 2))
        bands.append((caption, start, start + 2))
    return cols, bands


def sum_formulas(d):
    for name, parts in SUMS:
        for suffix, letter in (("Dog", "D"), ("Yan", "Y"), ("Net", "N")):
            d.formula(name + suffix, " + ".join("{%s.%s%s}" % (T, p, letter) for p in parts))


def score_col(k, grouped):
    g = ", {%s.Grno})" % T if grouped else ")"
    return Col("YGS%d" % k, "{%s.YGS%dP}" % (T, k), 780, dec=3,
               avg=("YGS%dort" % k, "Average({%s.YGS%dP}%s" % (T, k, g)), avgdec=3)


def liste_ygs_pairs():
    for a, b in ((1, 2), (3, 4), (5, 6)):
        cols, bands = main_subject_cols(False)
        cols += [score_col(a, False), Col("Sıra", "{%s.der%d}" % (T, a), 560),
                 score_col(b, False), Col("Sıra", "{%s.der%d}" % (T, b), 560)]
        ygs_list("ListeYGS%d%d" % (a, b), T, 72, cols, bands, False, "Text18", "Text30",
                 "Text19", sums=True)


def cry_tum4(name, grouped):
    cols, bands = main_subject_cols(grouped)
    cols += [score_col(k, grouped) for k in range(1, 7)] + [Col("Sıra", "RecordNumber", 420)]
    ygs_list(name, T, 72, cols, bands, grouped, "Text18", "Text30", "Text19", sums=True)


def cry_tum3():
    # The name column takes what is left: every number of the averages line stands a digit's
    # width from its neighbour ("13,79" of one subject's N, "13,9" of the next one's D).
    cols = [Col("Gr", "{%s.Grno}" % T, 380), Col("No", "{%s.DERNO}" % T, 560),
            Col("Soyadı Adı", "{%s.Adi}" % T, 1800, align="left")]
    bands = []
    for caption, code in (("Türkçe", "TUR1"), ("Tarih", "TAR1"), ("Coğrafya", "COG1"),
                          ("Felsefe", "FEL1"), ("Matematik", "MAT1"), ("Geometri", "GEO1"),
                          ("Fizik", "FIZ1"), ("Kimya", "KIM1"), ("Biyoloji", "BIY1")):
        start = len(cols)
        for letter, dec in (("D", 0), ("Y", 0), ("N", 2)):
            # The averages of the whole list, so they print once, after its last line.
            cols.append(Col(letter, "{%s.%s%s}" % (T, code, letter), 410 if letter != "N" else 510,
                            dec=dec, avg=(code[:3].lower() + letter.lower() + "ort",
                                          "Average ({%s.%s%s})" % (T, code, letter)),
                            avgdec=1 if letter != "N" else 2))
        bands.append((caption, start, start + 2))
    ygs_list("CryTum3YGS", T, 54, cols, bands, False, "Text18", "Text30", "Text19")


# --- Report cards ------------------------------------------------------------------------------

C = "osmaster"
B = {"bold": True}
MONO = {"name": "Courier New", "size": 9}
NOTE = "Doğru cevaplar büyük harfle, yanlış cevaplar küçük harfle gösterilmiştir."
TENS = "".join(str(i // 10) if i % 10 == 0 else " " for i in range(1, 51))
UNITS = "1234567890" * 5
LOWER_TENS = "".join({10: "6", 20: "7", 30: "8", 40: "9", 49: "1", 50: "0"}.get(i, " ")
                     for i in range(1, 51))
# Test code, card formula of its average, count object.
TESTS = {"TUR1": ("turnetort", "Text64"), "TAR1": ("tarnetort", "Text65"),
         "COG1": ("cognetort", "Text66"), "FEL1": ("felnetort", "Text67"),
         "SOZ1": ("soznetort", "Text68"), "MAT1": ("matnetort", "Text69"),
         "GEO1": ("geonetort", "Text20"), "FIZ1": ("fiznetort", "Text70"),
         "KIM1": ("kimnetort", "Text71"), "BIY1": ("biynetort", "Text72"),
         "SAY1": ("saynetort", "Text73")}
# Caption, key formula, marks caption, marks formula (the numeric half's captions end in a blank).
KEYS = [("Türkçe", "soz1dog", "Öğrenci Cevapları", "soz1cev"),
        ("Sosyal Bilimler", "soz2dog", "Öğrenci Cevapları", "soz2cev"),
        ("Matematik", "say1dog", "Öğrenci Cevapları ", "say1cev"),
        ("Fen Bilimleri", "say2dog", "Öğrenci Cevapları ", "say2cev")]


def card(name, detail_height, page=PORT, width=PORT_W):
    d = Def(name, page, width, size=8)
    d.table(1, C)
    d.d["groups"] = [{"value": "{%s.Grno}" % C}, {"value": "{%s.DERNO}" % C}]
    d.formula("Group #1 Order", ["if IsNull ({%s.Grno})" % C, "then 2", "else 2"])
    d.formula("Group #2 Order", ["if IsNull ({%s.DERNO})" % C, "then 2", "else 2"])
    for code, (avg, _) in TESTS.items():
        d.formula(avg, "Average ({%s.%s})" % (C, code.lower() + "n"))
    d.formula("toplam", "Count ({osmaster.derno})")
    d.formula("gruptoplam", "Count ({osmaster.derno}, {osmaster.grno})")
    for fname, field, start in (("soz1dog", "D_Soz1", 1), ("soz1cev", "C_Soz1", 1),
                                ("soz2dog", "D_Soz1", 51), ("soz2cev", "C_Soz1", 51),
                                ("say1dog", "D_Say1", 1), ("say1cev", "C_Say1", 1),
                                ("say2dog", "D_Say1", 51), ("say2cev", "C_Say1", 51)):
        d.formula(fname, "Mid ({osmaster.%s}, %d, 50)" % (field, start))
    d.d["selection"] = ""
    for n, k in (("Section1", "reportHeader"), ("Section2", "pageHeader")):
        d.section(n, k, 0)
    d.section("Section6", "groupHeader", 0, group=1)
    d.section("Section8", "groupHeader", 0, group=2)
    d.section("Section3", "details", detail_height)
    return d


def card_end(d, run_on=None):
    if run_on:
        run_on(d)
    d.section("Section9", "groupFooter", 0, group=2)
    d.section("Section7", "groupFooter", 0, group=1)
    d.section("Section5", "pageFooter", 0)
    d.section("Section4", "reportFooter", 0)
    d.write()


def card_header(d):
    """The boxed four-line header of the plain-paper cards; ends at 1160."""
    w = d.width
    d.box(0, 0, w, 1160, 20)
    d.text("", 120, 60, w * 2 // 3 - 120, 300, font={"size": 12, "bold": True}, name="Text32")
    d.text("YGS SINAV KARNESİ", w * 2 // 3, 60, w - w * 2 // 3 - 120, 300,
           font={"size": 12, "bold": True}, align="right")
    d.hline(0, 400, w, 10)
    rows = [(460, [("SOYADI ADI ", "{osmaster.Adi}", None), ("SINAV TARİHİ ", None, "Text31"),
                   ("SINAV NO", "{osmaster.s_no}", None)]),
            (680, [("GRUP", "{osmaster.Grno}", None), ("T.C. KİMLİK", "{osmaster.Kimlik}", None),
                   ("TOPLAM ", "{@toplam}", None)]),
            (900, [("ÖĞRENCİ NO", "{osmaster.DERNO}", None), None,
                   ("GRUP TOPLAMI", "{@gruptoplam}", None)])]
    colx = [(120, 1150, 3100), (4500, 1300, 1900), (7900, 1300, w - 9300)]
    for top, cells in rows:
        for (lx, lw, vw), cell in zip(colx, cells):
            if not cell:
                continue
            cap, val, member = cell
            d.text(cap, lx, top, lw, 220, font=B)
            d.text(":", lx + lw, top, 80, 220, font=B)
            if member:
                d.text("", lx + lw + 120, top, vw, 220, name=member)
            else:
                d.field(val, lx + lw + 120, top, vw, 220, dec=0, align="left")


def result_grid(d, x, top, widths, lines, empty=0, row_h=240):
    """DERSLER / SORU SAYISI / DOĞ / YAN / NET / ORT. with one ruled line per test; `lines` are
    (caption, count object or None, D, Y, N, average formula). Returns the grid's bottom."""
    xs = [x]
    for c in widths[:-1]:
        xs.append(xs[-1] + c)
    w = sum(widths)
    h = 440 + (len(lines) + empty) * row_h
    d.box(x, top, w, h, 15)
    d.text("DERSLER", xs[0] + 60, top + 110, widths[0] - 60, 220, font=B)
    d.text("SORU", xs[1], top + 30, widths[1], 200, font=B, align="center")
    d.text("SAYISI", xs[1], top + 220, widths[1], 200, font=B, align="center")
    for i, cap in enumerate(["DOĞ", "YAN", "NET", "ORT."]):
        d.text(cap, xs[2 + i], top + 110, widths[2 + i] - 60, 220, font=B, align="right")
    d.hline(x, top + 440, w, 15)
    for i in range(1, len(widths)):
        d.vline(xs[i], top, h, 5)
    for r, (label, member, dv, yv, nv, avg) in enumerate(lines):
        t = top + 440 + r * row_h
        d.text(label, xs[0] + 60, t + 10, widths[0] - 60, 220, font=B)
        if member:
            d.text("", xs[1], t + 10, widths[1], 220, align="center", name=member)
        d.field(dv, xs[2], t + 10, widths[2] - 60, 220, dec=0, align="right")
        d.field(yv, xs[3], t + 10, widths[3] - 60, 220, dec=0, align="right")
        d.field(nv, xs[4], t + 10, widths[4] - 60, 220, dec=2, align="right")
        d.field("{@%s}" % avg, xs[5], t + 10, widths[5] - 60, 220, dec=2, align="right")
    for r in range(1, len(lines) + empty):
        d.hline(x, top + 440 + r * row_h, w, 3)
    return top + h


def test_line(caption, code):
    avg, member = TESTS[code]
    return (caption, member, "{%s.%sD}" % (C, code), "{%s.%sY}" % (C, code),
            "{%s.%sN}" % (C, code), avg)


def score_grid(d, x, top, widths, two_line, row_h=240):
    xs = [x]
    for c in widths[:-1]:
        xs.append(xs[-1] + c)
    w = sum(widths)
    h = 440 + 6 * row_h
    d.box(x, top, w, h, 15)
    d.text("Puan", xs[1], top + 110, widths[1] - 60, 220, font=B, align="right")
    for i, (a, b) in enumerate((("Genel", "Sıra"), ("Grup", "Sıra"))):
        if two_line:
            d.text(a, xs[2 + i], top + 10, widths[2 + i] - 60, 200, font=B, align="right")
            d.text(b, xs[2 + i], top + 210, widths[2 + i] - 60, 200, font=B, align="right")
        else:
            d.text(a + " " + b, xs[2 + i], top + 110, widths[2 + i] - 60, 220, font=B,
                   align="right")
    d.hline(x, top + 440, w, 15)
    for i in range(1, len(widths)):
        d.vline(xs[i], top, h, 5)
    for k in range(1, 7):
        t = top + 440 + (k - 1) * row_h
        d.text("YGS%d" % k, xs[0] + 60, t + 10, widths[0] - 60, 220, font=B)
        d.field("{osmaster.YGS%dP}" % k, xs[1], t + 10, widths[1] - 60, 220, dec=3, align="right")
        d.field("{osmaster.der%d}" % k, xs[2], t + 10, widths[2] - 60, 220, dec=0, align="right")
        d.field("{osmaster.gder%d}" % k, xs[3], t + 10, widths[3] - 60, 220, dec=0, align="right")
        if k < 6:
            d.hline(x, t + row_h, w, 3)
    return top + h


def key_lines(d, sx, top, pairs, line_h=230):
    """Caption and key, caption and marks, for each entry of KEYS given."""
    t = top
    for cap, dog, cevcap, cev in pairs:
        for c, f in ((cap, dog), (cevcap, cev)):
            d.text(c, 120, t, sx - 200, line_h, font=B)
            d.field("{@%s}" % f, sx, t, 50 * 110, line_h, font=MONO, align="left")
            t += line_h
    return t


def ruler(d, sx, top, lines, line_h=230):
    for i, s in enumerate(lines):
        d.text(s, sx, top + i * line_h, 50 * 110, line_h, font=MONO)
    return top + len(lines) * line_h


def karne_ygs():
    d = card("KarneYGS", 14025)
    w = d.width
    card_header(d)
    top = 1300
    half = w // 2
    lines = [test_line(c, code) for c, code in (
        ("Türkçe", "TUR1"), ("Tarih1", "TAR1"), ("Coğ.1", "COG1"), ("Felsefe", "FEL1"),
        ("Sözel1", "SOZ1"), ("Mat.1", "MAT1"), ("Geo.1", "GEO1"), ("Fizik1", "FIZ1"),
        ("Kimya1", "KIM1"), ("Biy. 1", "BIY1"), ("Say. 1", "SAY1"))]
    bottom = result_grid(d, 0, top, [1250, 800, 650, 650, 800, half - 4150], lines, empty=7)
    # The score block stands right of the middle rule, on the grid's first six lines.
    score_grid(d, half, top, [1000, 1500, 1300, w - half - 3800], False)
    top = bottom + 200
    sx = 2300
    frame_top = top
    t = top + 60
    d.text("Kitapçık", 120, t, 1000, 230, font=B)
    d.text(":", 1100, t, 80, 230, font=B)
    d.field("{osmaster.KT}", 1250, t, 400, 230, align="left", font=B)
    t = ruler(d, sx, t, [TENS, UNITS])
    t = key_lines(d, sx, t, KEYS[:2])
    t = ruler(d, sx, t, [UNITS, LOWER_TENS])
    d.hline(0, t + 60, w, 10)
    t = ruler(d, sx, t + 120, [TENS, UNITS])
    t = key_lines(d, sx, t, KEYS[2:])
    t = ruler(d, sx, t, [UNITS, LOWER_TENS])
    d.box(0, frame_top, w, t + 60 - frame_top, 15)
    d.text(NOTE, 0, t + 160, w, 240, font={"italic": True, "size": 9})
    card_end(d)


def half_card_body(d, main_subjects):
    """Everything of the A5 card: header, the two result halves with the score block at the
    right, the answer block with a ruler over each pair and the note on the Kitapçık line.
    Ends at about 7,300 twips."""
    w = d.width
    card_header(d)
    top = 1260
    # Each caption stands a blank clear of the rules of its cell ("SAYISI", "DOĞ", "DERSLER").
    widths = [900, 620, 480, 480, 545, 545]
    hw = sum(widths)
    if main_subjects:
        left = [test_line("Türkçe", "TUR1"),
                ("Sos. B.", "Text65", "{@sosd}", "{@sosy}", "{@SOSN}", "SOSNORT"),
                test_line("Sözel", "SOZ1")]
        right = [("Mat", "Text69", "{@MATD}", "{@MATY}", "{@MATN}", "MATNORT"),
                 ("Fen B.", "Text70", "{@FEND}", "{@FENY}", "{@FENN}", "FENNORT"),
                 test_line("Sayısal", "SAY1")]
    else:
        left = [test_line(c, code) for c, code in (
            ("Türkçe", "TUR1"), ("Tarih", "TAR1"), ("Coğ.", "COG1"), ("Felsefe", "FEL1"),
            ("Sözel", "SOZ1"))]
        right = [test_line(c, code) for c, code in (
            ("Mat", "MAT1"), ("Geo.", "GEO1"), ("Fizik", "FIZ1"), ("Kimya", "KIM1"),
            ("Biy. ", "BIY1"), ("Sayısal", "SAY1"))]
    # Both halves as tall as the six-line score block: three lines of double height, or the
    # left half's five lines and one empty line.
    rh = 240
    line_h = 2 * rh if main_subjects else rh
    result_grid(d, 0, top, widths, left, empty=0 if main_subjects else 1, row_h=line_h)
    result_grid(d, hw + 60, top, widths, right, row_h=line_h)
    sx0 = 2 * hw + 120
    score_grid(d, sx0, top, [560, 900, 560, w - sx0 - 2020], True)
    top = top + 440 + 6 * rh + 160
    sx = 1900
    frame_top = top
    t = top + 40
    d.text("Kitapçık", 120, t, 900, 230, font=B)
    d.text(":", 1000, t, 80, 230, font=B)
    d.field("{osmaster.KT}", 1120, t, 300, 230, align="left", font=B)
    note_x = sx + 50 * 110 + 60
    note = NOTE.split(" yanlış ")
    d.text(note[0] + " yanlış", note_x, t, w - note_x - 60, 200, font={"italic": True, "size": 6})
    d.text(note[1], note_x, t + 200, w - note_x - 60, 200, font={"italic": True, "size": 6})
    t = ruler(d, sx, t, [TENS, UNITS])
    t = key_lines(d, sx, t, KEYS[:2])
    d.hline(0, t + 40, w, 10)
    t = ruler(d, sx, t + 80, [TENS, UNITS])
    t = key_lines(d, sx, t, KEYS[2:])
    d.box(0, frame_top, w, t + 40 - frame_top, 15)
    return t + 40


def karne_ygs_yarim(name, main_subjects):
    d = card(name, 7455)
    if main_subjects:
        for names, parts in ((("sosd", "sosy", "SOSN", "SOSNORT"), ("TAR1", "COG1", "FEL1")),
                             (("MATD", "MATY", "MATN", "MATNORT"), ("MAT1", "GEO1")),
                             (("FEND", "FENY", "FENN", "FENNORT"), ("FIZ1", "KIM1", "BIY1"))):
            for fname, letter in zip(names, "DYN"):
                d.formula(fname, " + ".join("{osmaster.%s%s}" % (p, letter) for p in parts))
            d.formula(names[3], " + ".join("{@%s}" % TESTS[p][0] for p in parts))
    half_card_body(d, main_subjects)
    card_end(d)


def topic_subreport(d, l, t, w, h, lefts, count_font=None, last_width=560, form=None,
                    lesson_font=None):
    """The student's topic rows in the frame l, t, w, h, one column left of each of `lefts`.
    `form` is the printed-form card's name field: there the rows fill the stock's topic frame
    in three blocks side by side and the rest go on to a further form."""
    sub = {
        "name": "Subreport1",
        "tables": [{"number": 1, "name": "Madde"}, {"number": 2, "name": "Konular"}],
        "links": [{"from": "Madde.Sec_Kod", "to": "Konular.E_GrNo"}],
        "parameters": [{"name": "Pm-Madde.E_Derno"}],
        "selection": "{Madde.E_Derno}={?Pm-Madde.E_Derno}",
        "formulas": {
            "Yuzdesi": ["if {Madde.Sor} > 0 then", "({Madde.Dog} / {Madde.Sor}) * 100", "else",
                        "0"],
            "Group #1 Order": ["if IsNull ({Konular.E_Ders})", "then 2", "else 2"]},
        "groups": [{"value": "{Konular.E_Ders}"}],
        "font": {"name": "Arial", "size": 8},
        "sections": [
            {"name": "Section1", "kind": "reportHeader", "height": 0, "objects": []},
            {"name": "Section6", "kind": "groupHeader", "group": 1, "height": 0, "objects": []},
            {"name": "Section3", "kind": "details", "height": 230, "objects": []},
            {"name": "Section7", "kind": "groupFooter", "group": 1, "height": 0, "objects": []},
            {"name": "Section4", "kind": "reportFooter", "height": 0, "objects": []}]}
    # Member names of their own, apart from the card's fields.
    cols = [("Field301", "{Konular.E_Ders}", "left", None),
            ("Field302", "{Konular.E_GrAd}", "left", None),
            ("Field303", "{Madde.Sor}", "right", 0), ("Field304", "{Madde.Dog}", "right", 0),
            ("Field305", "{Madde.Yan}", "right", 0), ("Field306", "{@Yuzdesi}", "right", 0)]
    details = sub["sections"][2]["objects"]
    small = {"Field301": lesson_font, "Field303": count_font, "Field304": count_font,
             "Field305": count_font, "Field306": count_font}
    for i, (name, value, align, dec) in enumerate(cols):
        width = lefts[i + 1] - lefts[i] - 40 if i + 1 < len(lefts) else last_width
        o = {"name": name, "type": "field", "value": value, "left": lefts[i], "top": 0,
             "width": width, "height": 220, "align": align}
        if dec is not None:
            o["decimals"] = dec
        if name == "Field302":
            o["shrink"] = True  # a 25-letter name stays clear of the question count
        if small.get(name):
            # A point smaller and 20 lower: it stands on the line's baseline.
            o.update(top=20, height=200, font=small[name])
        details.append(o)
    # The rows that the frame cannot hold go on to the next page, under the name line; those of
    # a printed form to a further form.
    o = {"name": "Subreport1", "type": "subreport", "left": l, "top": t, "width": w, "height": h,
         "runOn": True}
    if form:
        o.update(columns=3, runOnForm=[form])
    o.update(links=[{"parameter": "Pm-Madde.E_Derno", "value": "{osmaster.DERNO}"}], report=sub)
    d.sec["objects"].append(o)


def name_line(d):
    """The student's line over the topic rows that run on to a page of their own."""
    w = d.width
    d.section("Section10", "runOnHeader", 480)
    for x, cap, cw, value, vw in ((120, "SOYADI ADI", 1150, "Adi", 3100),
                                  (4500, "ÖĞRENCİ NO", 1300, "DERNO", 1000)):
        d.text(cap, x, 60, cw, 220, font=B)
        d.text(":", x + cw, 60, 80, 220, font=B)
        d.field("{osmaster.%s}" % value, x + cw + 120, 60, vw, 220, dec=0, align="left")
    d.text("KONU ANALİZİ (DEVAMI)", w - 3120, 60, 3000, 220, font=B, align="right")
    d.hline(0, 360, w, 10)


def karne_ygs_madde():
    d = card("KarneYGSMadde", 14025)
    half_card_body(d, False)
    topic_subreport(d, 0, 7880, d.width, 14025 - 7880 - 60,
                    [150, 1120, 4160, 4460, 4760, 5060])
    card_end(d, name_line)


def karne_ygs_madde_matbu():
    # The stock is wider than the plain cards' print area: narrower side margins.
    page = {"paper": "A4", "orientation": "portrait",
            "margins": {"top": 720, "bottom": 720, "left": 400, "right": 400}}
    d = card("KarneYGSMaddeMatbu", 14025, page, 11906 - 2 * 400)
    v = lambda f: "{osmaster.%s}" % f  # noqa: E731
    d.text("", 240, 240, 6720, 240, font=B, name="Text32")
    d.text("YGS SINAV KARNESİ", 7200, 240, 2400, 240, font=B)
    d.field(v("KT"), 10560, 240, 300, 220, align="left")
    name = d.field(v("Adi"), 1080, 650, 3500, 220, align="left")["name"]
    d.field(v("Grno"), 4760, 650, 800, 220, align="left")
    d.field(v("DERNO"), 7320, 650, 1000, 220, align="left")
    d.field(v("Kimlik"), 4760, 880, 1500, 220, align="left")
    d.text("", 7320, 880, 1500, 220, name="Text31")
    d.field(v("s_no"), 10220, 880, 600, 220, align="left")
    for x, (a, b) in ((2100, ("Genel", "Sıra")), (2640, ("Grup", "Sıra"))):
        d.text(a, x, 1000, 520, 200, font={"size": 7})
        d.text(b, x, 1200, 520, 200, font={"size": 7})
    for k in range(1, 7):
        t = 1460 + (k - 1) * 230
        d.text("YGS%d" % k, 0, t, 440, 220)
        d.field(v("YGS%dP" % k), 500, t, 950, 220, dec=3, align="left")
        d.field(v("der%d" % k), 2100, t, 520, 220, dec=0, align="left")
        d.field(v("gder%d" % k), 2640, t, 520, 220, dec=0, align="left")
    d.field("{@toplam}", 10320, 1690, 500, 220, dec=0, align="left")
    d.field("{@gruptoplam}", 10320, 1920, 500, 220, dec=0, align="left")
    for t, code in ((3070, "TUR1"), (3300, "MAT1"), (3530, "GEO1"), (3760, "TAR1"),
                    (3990, "COG1"), (4220, "FEL1"), (4450, "FIZ1"), (4680, "KIM1"),
                    (4910, "BIY1")):
        avg, member = TESTS[code]
        d.text("", 360, t, 500, 220, align="center", name=member)
        d.field(v(code + "D"), 900, t, 500, 220, dec=0)
        d.field(v(code + "Y"), 1440, t, 500, 220, dec=0)
        d.field(v(code + "N"), 2100, t, 700, 220, dec=2)
        d.field("{@%s}" % avg, 3240, t, 700, 220, dec=2)
    for t, cap, code in ((3760, "Söz.", "SOZ1"), (3990, "Say.", "SAY1")):
        avg, member = TESTS[code]
        d.text(cap, 8400, t, 460, 220)
        d.text("", 8880, t, 500, 220, align="center", name=member)
        d.field(v(code + "D"), 9420, t, 500, 220, dec=0)
        d.field(v(code + "Y"), 9960, t, 500, 220, dec=0)
        d.field(v(code + "N"), 10500, t, 700, 220, dec=2)
    d.text("Söz. Ort.", 8400, 4450, 1100, 220)
    d.field("{@soznetort}", 9520, 4450, 800, 220, dec=2)
    d.text("Say. Ort", 8400, 4680, 1100, 220)
    d.field("{@saynetort}", 9520, 4680, 800, 220, dec=2)
    d.text(UNITS, 900, 5120, 8600, 224, font=MONO)
    for t, cap, f in ((5344, "T. Dog", "soz1dog"), (5568, None, "soz1cev"),
                      (5794, "S. Dog", "soz2dog"), (6018, None, "soz2cev"),
                      (6242, "M. Dog", "say1dog"), (6466, None, "say1cev"),
                      (6690, "F. Dog", "say2dog"), (6914, None, "say2cev")):
        if cap:
            d.text(cap, 0, 5790 if f == "soz2dog" else t, 880, 224)
        d.field("{@%s}" % f, 900, t, 8600, 224, font=MONO, align="left")
    d.text(NOTE, 240, 7192, 5640, 220, font={"size": 6})
    # A block of the topic frame is 3,560 wide. The topic column is 1,720 wide, so that names
    # typed in capitals to the code entry's 25 letters fit at 5 points on one line ("PERMÜTASYON
    # KOMBİNASYONLA" 1,659). That leaves room only with the lesson at 7 points: "Matematik" then
    # ends 80 before the topic. The stock's count columns stand 240 apart, the counts and the
    # percentage at 7 points: each value stands a digit's width and more from the next, and a
    # line ends at 3,480, 80 before the next block.
    small = {"name": "Arial", "size": 7}
    topic_subreport(d, 0, 8340, 10680, 5280, [0, 726, 2486, 2726, 2966, 3206], count_font=small,
                    last_width=274, form=name, lesson_font=small)
    card_end(d)


def uret():
    liste_ygs()
    liste_ygs_pairs()
    cry_tum4("CryTum4YGS", False)
    cry_tum4("CryTum4YGSgr", True)
    cry_tum3()
    karne_ygs()
    karne_ygs_yarim("KarneYGSyarim", False)
    karne_ygs_yarim("KarneYGSyarim2", True)
    karne_ygs_madde()
    karne_ygs_madde_matbu()
