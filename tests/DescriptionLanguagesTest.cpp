// The picture in words in each language, for a table of scenes: the description's own
// sentences, numbers with the language's decimal mark (the facts of M follow on their own lines).
#include "app/scene/ChallengeFeedback.h"
#include "app/scene/ChallengeLevels.h"
#include "app/scene/CurrentScene.h"
#include "app/text/ChallengeWords.h"
#include "app/text/MatrixFactsText.h"
#include "app/text/PictureDescription.h"
#include "app/text/SceneOptions.h"
#include "i18n/Language.h"
#include "tests/HeadlessProgram.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// Checks, word for word and in six languages, what the program says about a picture, about the
// matrix M and about an attempt at a challenge. Each of the three tests walks a table: it sets the
// language, builds its input from plain text, asks for the words and compares them with the row.
// Only the first test starts a program, as it describes a drawn picture; the others call the
// wording functions directly. Language and scene are global, so the fixture puts both back after
// each test. Inputs are written with a decimal point whatever the language, and only the output
// takes the language's mark.
struct DescribedCase {
    // A code as SetLanguage takes it, such as "de" or "pt_BR". A code it refuses ends the test at
    // that row, because the sentences could then not be compared with the right language.
    const char* language;
    // Arguments in the form ReadSceneArguments takes, a name followed by its value. The lone
    // "--presses" is different: the test looks for it itself and does not hand it on to be read.
    std::vector<std::string> args; // the scene; "--presses" alone for the white picture
    // The first lines of the description in their order, one string for each line, even where a
    // line holds two sentences. The list may stop before the description does; whatever comes
    // after it is not compared.
    std::vector<std::string> lines;
};

// The tests share no data, only this clean-up. Each table ends with Italian, so without it the
// next test in the same run would begin in Italian. GoogleTest also runs TearDown after a failed
// ASSERT, so a test that stops halfway through its table leaves no language behind either.
class DescriptionInEachLanguage : public ::testing::Test {
protected:
    void TearDown() override {
        SetLanguage(kEnglish);
        // Needed for the first test, which assigns the global scene for each row; the other two
        // work on local values and leave it as it was.
        Scene = DesignScene();
    }
};

// The drawn case uses the matrix with rows (0, 0, 0), (0, 0, 0), (1, 2, 1). A point is multiplied
// as a row vector, so (x, y, 1) gives x times the first row plus y times the second plus the
// third. The first two are zero, which leaves (1, 2, 1) for every point: B (4, 1) lands on (1, 2)
// just as A (0, 0) does, and the last sentence has to speak of a single point instead of a
// triangle.
TEST_F(DescriptionInEachLanguage, SaysEachScenesSentences) {
    // Each language has a blank picture and a drawn one. The window's edge at 3.5 and the ticks
    // 0.1 apart bring out the decimal mark: "3.5" in English, "3,5" in the others. Where the comma
    // is the decimal mark, coordinates are parted by a semicolon, as in "(0; 0)", and French puts
    // a space before it too. Axis labels are whole numbers with a shared exponent: 28 with
    // exponent -1 means 28 times 0.1, or 2.8, inside the right edge at 3, and -9 means -0.9,
    // inside the left edge at -1.
    const DescribedCase cases[] = {
        {"en",
         {"--presses"},
         {"The picture is blank: 500 by 500 pixels, all white. Press Draw to plot the axes, "
          "triangle ABC and its image A1B1C1."}},
        {"en",
         {"--matrix", "0 0 0; 0 0 0; 1 2 1", "--window", "-1 3 -1 3.5"},
         {"World window: x from -1 to 3, y from -1 to 3.5, shown on 500 by 500 pixels, y growing "
          "upwards.",
          "Horizontal axis in red along y = 0, from x = -1 to 3: ticks 0.1 apart, labelled -9 to "
          "28; the note *10 with exponent -1 says each label counts units of 10 to the power -1.",
          "Vertical axis in red along x = 0, from y = -1 to 3.5: ticks 1 apart, labelled -1 to 2; "
          "the note *10 with exponent 0 says each label counts units of 10 to the power 0.",
          "Triangle ABC in teal, corners A (0, 0), B (4, 1) and C (1, 4).",
          "The matrix with rows (0, 0, 0), (0, 0, 0), (1, 2, 1) multiplies each point (x, y, 1) as "
          "a row vector, giving (1, 2, 1): A (0, 0) goes to A1 (1, 2), B (4, 1) to B1 (1, 2), C "
          "(1, 4) to C1 (1, 2).",
          "Triangle A1B1C1 in purple: A1, B1 and C1 all at (1, 2): the image is a single point."}},
        {"de",
         {"--presses"},
         {"Das Bild ist leer: 500 mal 500 Pixel, alles in Weiß. Draw drücken, um die Achsen, das "
          "Dreieck ABC und sein Bild A1B1C1 zu zeichnen."}},
        {"de",
         {"--matrix", "0 0 0; 0 0 0; 1 2 1", "--window", "-1 3 -1 3.5"},
         {"Weltausschnitt: x von -1 bis 3, y von -1 bis 3,5, gezeigt auf 500 mal 500 Pixeln, y "
          "wächst nach oben.",
          "Waagerechte Achse in Rot entlang y = 0, von x = -1 bis 3: Teilstriche 0,1 voneinander "
          "entfernt, beschriftet von -9 bis 28; die Notiz *10 mit Exponent -1 sagt, dass jede "
          "Beschriftung Einheiten von 10 hoch -1 zählt.",
          "Senkrechte Achse in Rot entlang x = 0, von y = -1 bis 3,5: Teilstriche 1 voneinander "
          "entfernt, beschriftet von -1 bis 2; die Notiz *10 mit Exponent 0 sagt, dass jede "
          "Beschriftung Einheiten von 10 hoch 0 zählt.",
          "Dreieck ABC in Blaugrün, Ecken A (0; 0), B (4; 1) und C (1; 4).",
          "Die Matrix mit den Zeilen (0; 0; 0), (0; 0; 0), (1; 2; 1) multipliziert jeden Punkt (x; "
          "y; 1) als Zeilenvektor und ergibt (1; 2; 1): A (0; 0) geht nach A1 (1; 2), B (4; 1) "
          "nach B1 (1; 2), C (1; 4) nach C1 (1; 2).",
          "Dreieck A1B1C1 in Violett: A1, B1 und C1 alle bei (1; 2): das Bild ist ein einzelner "
          "Punkt."}},
        {"fr",
         {"--presses"},
         {"L'image est vide : 500 sur 500 pixels, entièrement en blanc. Appuyez sur Draw pour "
          "tracer les axes, le triangle ABC et son image A1B1C1."}},
        {"fr",
         {"--matrix", "0 0 0; 0 0 0; 1 2 1", "--window", "-1 3 -1 3.5"},
         {"Fenêtre du monde : x de -1 à 3, y de -1 à 3,5, affichée sur 500 par 500 pixels, y "
          "croissant vers le haut.",
          "Axe horizontal en rouge le long de y = 0, de x = -1 à 3 : graduations espacées de 0,1, "
          "étiquetées de -9 à 28 ; la note *10 d'exposant -1 dit que chaque étiquette compte en "
          "unités de 10 puissance -1.",
          "Axe vertical en rouge le long de x = 0, de y = -1 à 3,5 : graduations espacées de 1, "
          "étiquetées de -1 à 2 ; la note *10 d'exposant 0 dit que chaque étiquette compte en "
          "unités de 10 puissance 0.",
          "Triangle ABC en bleu sarcelle, sommets A (0 ; 0), B (4 ; 1) et C (1 ; 4).",
          "La matrice de lignes (0 ; 0 ; 0), (0 ; 0 ; 0), (1 ; 2 ; 1) multiplie chaque point (x ; "
          "y ; 1) comme vecteur ligne, ce qui donne (1 ; 2 ; 1) : A (0 ; 0) va en A1 (1 ; 2), B (4 "
          "; 1) en B1 (1 ; 2), C (1 ; 4) en C1 (1 ; 2).",
          "Triangle A1B1C1 en violet : A1, B1 et C1 tous en (1 ; 2) : l'image est un seul point."}},
        {"es",
         {"--presses"},
         {"La imagen está en blanco: 500 por 500 píxeles, toda en blanco. Pulse Draw para trazar "
          "los ejes, el triángulo ABC y su imagen A1B1C1."}},
        {"es",
         {"--matrix", "0 0 0; 0 0 0; 1 2 1", "--window", "-1 3 -1 3.5"},
         {"Ventana del mundo: x de -1 a 3, y de -1 a 3,5, mostrada en 500 por 500 píxeles, con y "
          "creciendo hacia arriba.",
          "Eje horizontal en rojo a lo largo de y = 0, de x = -1 a 3: marcas cada 0,1, rotuladas "
          "de -9 a 28; la nota *10 con exponente -1 indica que cada rótulo cuenta unidades de 10 "
          "elevado a -1.",
          "Eje vertical en rojo a lo largo de x = 0, de y = -1 a 3,5: marcas cada 1, rotuladas de "
          "-1 a 2; la nota *10 con exponente 0 indica que cada rótulo cuenta unidades de 10 "
          "elevado a 0.",
          "Triángulo ABC en verde azulado, vértices A (0; 0), B (4; 1) y C (1; 4).",
          "La matriz con filas (0; 0; 0), (0; 0; 0), (1; 2; 1) multiplica cada punto (x; y; 1) "
          "como vector fila, lo que da (1; 2; 1): A (0; 0) va a A1 (1; 2), B (4; 1) a B1 (1; 2), C "
          "(1; 4) a C1 (1; 2).",
          "Triángulo A1B1C1 en morado: A1, B1 y C1 todos en (1; 2): la imagen es un solo punto."}},
        {"pt_BR",
         {"--presses"},
         {"A imagem está vazia: 500 por 500 pixels, toda em branco. Clique em Draw para traçar os "
          "eixos, o triângulo ABC e sua imagem A1B1C1."}},
        {"pt_BR",
         {"--matrix", "0 0 0; 0 0 0; 1 2 1", "--window", "-1 3 -1 3.5"},
         {"Janela do mundo: x de -1 a 3, y de -1 a 3,5, mostrada em 500 por 500 pixels, com y "
          "crescendo para cima.",
          "Eixo horizontal em vermelho ao longo de y = 0, de x = -1 a 3: marcas separadas por 0,1, "
          "rotuladas de -9 a 28; a nota *10 com expoente -1 diz que cada rótulo conta unidades de "
          "10 elevado a -1.",
          "Eixo vertical em vermelho ao longo de x = 0, de y = -1 a 3,5: marcas separadas por 1, "
          "rotuladas de -1 a 2; a nota *10 com expoente 0 diz que cada rótulo conta unidades de 10 "
          "elevado a 0.",
          "Triângulo ABC em verde-azulado, vértices A (0; 0), B (4; 1) e C (1; 4).",
          "A matriz com linhas (0; 0; 0), (0; 0; 0), (1; 2; 1) multiplica cada ponto (x; y; 1) "
          "como vetor linha, dando (1; 2; 1): A (0; 0) vai para A1 (1; 2), B (4; 1) para B1 (1; "
          "2), C (1; 4) para C1 (1; 2).",
          "Triângulo A1B1C1 em roxo: A1, B1 e C1 todos em (1; 2): a imagem é um único ponto."}},
        {"it",
         {"--presses"},
         {"L'immagine è vuota: 500 per 500 pixel, tutta in bianco. Premere Draw per tracciare gli "
          "assi, il triangolo ABC e la sua immagine A1B1C1."}},
        {"it",
         {"--matrix", "0 0 0; 0 0 0; 1 2 1", "--window", "-1 3 -1 3.5"},
         {"Finestra del mondo: x da -1 a 3, y da -1 a 3,5, mostrata su 500 per 500 pixel, con y "
          "che cresce verso l'alto.",
          "Asse orizzontale in rosso lungo y = 0, da x = -1 a 3: tacche distanti 0,1, etichettate "
          "da -9 a 28; la nota *10 con esponente -1 dice che ogni etichetta conta unità di 10 alla "
          "potenza -1.",
          "Asse verticale in rosso lungo x = 0, da y = -1 a 3,5: tacche distanti 1, etichettate da "
          "-1 a 2; la nota *10 con esponente 0 dice che ogni etichetta conta unità di 10 alla "
          "potenza 0.",
          "Triangolo ABC in verde acqua, vertici A (0; 0), B (4; 1) e C (1; 4).",
          "La matrice con righe (0; 0; 0), (0; 0; 0), (1; 2; 1) moltiplica ogni punto (x; y; 1) "
          "come vettore riga, dando (1; 2; 1): A (0; 0) va in A1 (1; 2), B (4; 1) in B1 (1; 2), C "
          "(1; 4) in C1 (1; 2).",
          "Triangolo A1B1C1 in viola: A1, B1 e C1 tutti in (1; 2): l'immagine è un solo punto."}},
    };
    for (const DescribedCase& c : cases) {
        // Adds the language to the message of a failure anywhere in this pass, including the
        // ASSERT lines. It does not tell the blank picture from the drawn one; the text that
        // differs has to show that.
        SCOPED_TRACE(c.language);
        // Set before the arguments are read and before the program starts. The window's "3.5" is
        // therefore read while German or French is the language, and the row passes only if
        // reading keeps to the decimal point.
        ASSERT_TRUE(SetLanguage(c.language));
        // The size is tested first, so an empty list of arguments is not indexed. A row that gives
        // "--presses" together with other arguments does not count as blank.
        const bool blank = c.args.size() == 1 && c.args[0] == "--presses";
        // Begins again from the design scene in each pass, so the matrix and window of one row do
        // not carry over into the next. The triangle comes from here as well: A (0, 0), B (4, 1),
        // C (1, 4), which no row changes.
        TScene scene = DesignScene();
        if (!blank) {
            // The result is true when the arguments are refused, hence ASSERT_FALSE. A row with a
            // mistyped argument stops here and does not go on to compare sentences about a scene
            // that was only partly read.
            ASSERT_FALSE(ReadSceneArguments(c.args, scene));
        }
        // Assigned before the program is made, so the program starts with this scene and no change
        // has to be announced to an open window.
        Scene = scene;
        // A new program for each row, ended at the close of the pass. A picture drawn for one row
        // can therefore not be taken for the blank one of the next.
        HeadlessProgram program;
        // The one difference between the two kinds of row: without a press of Draw the picture
        // stays white, and the description says so and asks for the press.
        if (!blank) program.PressDraw();
        // The description comes as one text with line breaks. Read through a stream, it can be
        // compared line by line, and a failure shows the one sentence that differs instead of the
        // whole text.
        std::istringstream said(DescribePicture(*Draw2D));
        std::string line;
        for (const std::string& expected : c.lines) {
            // If the description has fewer lines than the row, the test stops, since the old
            // content of the string would otherwise be compared again. Lines left over at the end
            // are not an error here: the facts of M follow, and the next test covers them.
            ASSERT_TRUE(std::getline(said, line));
            EXPECT_EQ(line, expected);
        }
    }
}

// M's facts, the description's last line and the Transform window's, with the language's
// decimal comma.
TEST_F(DescriptionInEachLanguage, SaysTheFactsOfM) {
    // One matrix with its facts in one language. Unlike the picture's lines, the facts are
    // compared as a single string to the last character, so a missing sentence, an extra one or a
    // changed order fails the row.
    struct FactsCase {
        const char* language;
        // The rows of M, parted by semicolons. As points are row vectors, the third row holds the
        // translation: "2 0 0; 0 0.5 0; 1 0 1" takes (x, y) to (2x + 1, 0.5y). The fixed point
        // solves x = 2x + 1 and y = 0.5y, which gives (-1, 0), the centre that the expected words
        // name.
        const char* matrix;
        // For "2 1 0; 1 -1 0; 0.5 0 1" the determinant is 2 * -1 - 1 * 1 = -3: the size 3 is the
        // factor for areas, and the minus sign means that orientation is reversed. The eigenvalues
        // solve t * t - t - 3 = 0, so they are (1 ± √13)/2. Values that are not short decimals are
        // given exactly first, as a fraction or a root, and then rounded to six digits, as with
        // 1/3 and 0,333333.
        const char* facts;
    };
    // The kinds can be checked by hand. "0 1 0; -1 0 0; 0 0 1" takes (1, 0) to (0, 1), a turn by
    // 90°. "1 1 0; 0 -1 0; 0 0 1" takes (x, y) to (x, x - y): points with y = 0.5x stay and (0, 1)
    // goes to (0, -1), hence a skew reflection along the direction at 90°. "1 0 0; 2 1 0; -2 0 1"
    // adds 2y - 2 to x, which is 2 (y - 1), so the line y = 1 stays. English has the first two
    // matrices only.
    const FactsCase cases[] = {
        {"en", "0 1 0; -1 0 0; 0 0 1",
         "Its determinant is 1: areas are multiplied by 1 and orientation is kept. Its inverse has "
         "rows (0, -1, 0), (1, 0, 0) and (0, 0, 1). Its eigenvalues are a complex pair, ±i, of "
         "modulus 1 at ±90°, so M turns every direction. It keeps the point (0, 0) fixed. It is a "
         "rotation "
         "by 90° about (0, 0)."},
        {"en", "2 0 0; 0 0.5 0; 1 0 1",
         "Its determinant is 1: areas are multiplied by 1 and orientation is kept. Its inverse has "
         "rows (0.5, 0, 0), (0, 2, 0) and (-0.5, 0, 1). Its eigenvalues are 2 and 0.5. It keeps "
         "the point (-1, 0) fixed. It is a scaling by 2 along x and 0.5 along y about (-1, 0)."},
        {"de", "0 1 0; -1 0 0; 0 0 1",
         "Ihre Determinante ist 1: Flächen werden mit 1 multipliziert, und die Orientierung bleibt "
         "erhalten. Ihre Inverse hat die Zeilen (0; -1; 0), (1; 0; 0) und (0; 0; 1). Ihre "
         "Eigenwerte sind ein komplexes Paar, ±i, vom Betrag 1 bei ±90°, also dreht M jede "
         "Richtung. "
         "Sie hält den Punkt (0; 0) fest. Sie ist eine Drehung um 90° mit dem Zentrum (0; 0)."},
        {"de", "2 0 0; 0 0.5 0; 1 0 1",
         "Ihre Determinante ist 1: Flächen werden mit 1 multipliziert, und die Orientierung bleibt "
         "erhalten. Ihre Inverse hat die Zeilen (0,5; 0; 0), (0; 2; 0) und (-0,5; 0; 1). Ihre "
         "Eigenwerte sind 2 und 0,5. Sie hält den Punkt (-1; 0) fest. Sie ist eine Streckung um 2 "
         "in x-Richtung und 0,5 in y-Richtung mit dem Zentrum (-1; 0)."},
        {"fr", "0 1 0; -1 0 0; 0 0 1",
         "Son déterminant est 1 : les aires sont multipliées par 1 et l'orientation est conservée. "
         "Son inverse a pour lignes (0 ; -1 ; 0), (1 ; 0 ; 0) et (0 ; 0 ; 1). Ses valeurs propres "
         "sont une paire complexe, ±i, de module 1 à ±90°, donc M tourne toute direction. Elle "
         "garde le "
         "point (0 ; 0) fixe. C'est une rotation de 90° autour de (0 ; 0)."},
        {"fr", "2 0 0; 0 0.5 0; 1 0 1",
         "Son déterminant est 1 : les aires sont multipliées par 1 et l'orientation est conservée. "
         "Son inverse a pour lignes (0,5 ; 0 ; 0), (0 ; 2 ; 0) et (-0,5 ; 0 ; 1). Ses valeurs "
         "propres sont 2 et 0,5. Elle garde le point (-1 ; 0) fixe. C'est un changement d'échelle "
         "de 2 selon x et 0,5 selon y centré en (-1 ; 0)."},
        {"es", "0 1 0; -1 0 0; 0 0 1",
         "Su determinante es 1: las áreas se multiplican por 1 y la orientación se conserva. Su "
         "inversa tiene filas (0; -1; 0), (1; 0; 0) y (0; 0; 1). Sus valores propios son un par "
         "complejo, ±i, de módulo 1 a ±90°, así que M gira toda dirección. Deja fijo el punto (0; "
         "0). "
         "Es una rotación de 90° alrededor de (0; 0)."},
        {"es", "2 0 0; 0 0.5 0; 1 0 1",
         "Su determinante es 1: las áreas se multiplican por 1 y la orientación se conserva. Su "
         "inversa tiene filas (0,5; 0; 0), (0; 2; 0) y (-0,5; 0; 1). Sus valores propios son 2 y "
         "0,5. Deja fijo el punto (-1; 0). Es un escalado por 2 en x y 0,5 en y alrededor de (-1; "
         "0)."},
        {"pt_BR", "0 1 0; -1 0 0; 0 0 1",
         "Seu determinante é 1: as áreas são multiplicadas por 1 e a orientação é mantida. Sua "
         "inversa tem linhas (0; -1; 0), (1; 0; 0) e (0; 0; 1). Seus autovalores são um par "
         "complexo, ±i, de módulo 1 a ±90°, então M gira toda direção. Mantém fixo o ponto (0; 0). "
         "É "
         "uma rotação de 90° em torno de (0; 0)."},
        {"pt_BR", "2 0 0; 0 0.5 0; 1 0 1",
         "Seu determinante é 1: as áreas são multiplicadas por 1 e a orientação é mantida. Sua "
         "inversa tem linhas (0,5; 0; 0), (0; 2; 0) e (-0,5; 0; 1). Seus autovalores são 2 e 0,5. "
         "Mantém fixo o ponto (-1; 0). É uma escala por 2 em x e 0,5 em y em torno de (-1; 0)."},
        {"it", "0 1 0; -1 0 0; 0 0 1",
         "Il suo determinante è 1: le aree sono moltiplicate per 1 e l'orientamento è mantenuto. "
         "La sua inversa ha righe (0; -1; 0), (1; 0; 0) e (0; 0; 1). I suoi autovalori sono una "
         "coppia complessa, ±i, di modulo 1 a ±90°, quindi M ruota ogni direzione. Tiene fisso il "
         "punto "
         "(0; 0). È una rotazione di 90° attorno a (0; 0)."},
        {"it", "2 0 0; 0 0.5 0; 1 0 1",
         "Il suo determinante è 1: le aree sono moltiplicate per 1 e l'orientamento è mantenuto. "
         "La sua inversa ha righe (0,5; 0; 0), (0; 2; 0) e (-0,5; 0; 1). I suoi autovalori sono 2 "
         "e 0,5. Tiene fisso il punto (-1; 0). È una scalatura di 2 lungo x e 0,5 lungo y attorno "
         "a (-1; 0)."},
        // The exact facts: fractions, roots and a kind about any line, the decimals with the
        // language's mark.
        {"de", "2 1 0; 1 -1 0; 0.5 0 1",
         "Ihre Determinante ist -3: Flächen werden mit 3 multipliziert, und die Orientierung kehrt "
         "sich um. Ihre Inverse hat die Zeilen (1/3; 1/3; 0), (1/3; -2/3; 0) und (-1/6; -1/6; 1), "
         "etwa (0,333333; 0,333333; 0), (0,333333; -0,666667; 0) und (-0,166667; -0,166667; 1). "
         "Ihre Eigenwerte sind (1 ± √13)/2, etwa 2,30278 und -1,30278. Sie hält den Punkt (-1/3; "
         "-1/6), etwa (-0,333333; -0,166667), fest."},
        {"de", "1 1 0; 0 -1 0; 0 0 1",
         "Ihre Determinante ist -1: Flächen werden mit 1 multipliziert, und die Orientierung kehrt "
         "sich um. Ihre Inverse hat die Zeilen (1; 1; 0), (0; -1; 0) und (0; 0; 1). Ihre "
         "Eigenwerte sind 1 und -1. Sie ist eine schiefe Spiegelung an der Geraden y = 0,5x, längs "
         "der Richtung unter 90°."},
        {"de", "1 0 0; 2 1 0; -2 0 1",
         "Ihre Determinante ist 1: Flächen werden mit 1 multipliziert, und die Orientierung bleibt "
         "erhalten. Ihre Inverse hat die Zeilen (1; 0; 0), (-2; 1; 0) und (2; 0; 1). Ihr Eigenwert "
         "ist 1, doppelt. Sie ist eine Scherung entlang x mit der Fixpunktgeraden y = 1: x wandert "
         "um 2 (y - 1)."},
        {"fr", "2 1 0; 1 -1 0; 0.5 0 1",
         "Son déterminant est -3 : les aires sont multipliées par 3 et l'orientation est inversée. "
         "Son inverse a pour lignes (1/3 ; 1/3 ; 0), (1/3 ; -2/3 ; 0) et (-1/6 ; -1/6 ; 1), "
         "environ (0,333333 ; 0,333333 ; 0), (0,333333 ; -0,666667 ; 0) et (-0,166667 ; -0,166667 "
         "; 1). Ses valeurs propres sont (1 ± √13)/2, environ 2,30278 et -1,30278. Elle garde fixe "
         "le point (-1/3 ; -1/6), environ (-0,333333 ; -0,166667)."},
        {"fr", "1 1 0; 0 -1 0; 0 0 1",
         "Son déterminant est -1 : les aires sont multipliées par 1 et l'orientation est inversée. "
         "Son inverse a pour lignes (1 ; 1 ; 0), (0 ; -1 ; 0) et (0 ; 0 ; 1). Ses valeurs propres "
         "sont 1 et -1. C'est une symétrie oblique d'axe y = 0,5x, parallèlement à la direction à "
         "90°."},
        {"fr", "1 0 0; 2 1 0; -2 0 1",
         "Son déterminant est 1 : les aires sont multipliées par 1 et l'orientation est conservée. "
         "Son inverse a pour lignes (1 ; 0 ; 0), (-2 ; 1 ; 0) et (2 ; 0 ; 1). Sa valeur propre est "
         "1, double. C'est un cisaillement selon x qui garde la droite y = 1 : x avance de 2 (y - "
         "1)."},
        {"es", "2 1 0; 1 -1 0; 0.5 0 1",
         "Su determinante es -3: las áreas se multiplican por 3 y la orientación se invierte. Su "
         "inversa tiene filas (1/3; 1/3; 0), (1/3; -2/3; 0) y (-1/6; -1/6; 1), aproximadamente "
         "(0,333333; 0,333333; 0), (0,333333; -0,666667; 0) y (-0,166667; -0,166667; 1). Sus "
         "valores propios son (1 ± √13)/2, aproximadamente 2,30278 y -1,30278. Deja fijo el punto "
         "(-1/3; -1/6), aproximadamente (-0,333333; -0,166667)."},
        {"es", "1 1 0; 0 -1 0; 0 0 1",
         "Su determinante es -1: las áreas se multiplican por 1 y la orientación se invierte. Su "
         "inversa tiene filas (1; 1; 0), (0; -1; 0) y (0; 0; 1). Sus valores propios son 1 y -1. "
         "Es una simetría oblicua respecto de la recta y = 0,5x, en la dirección a 90°."},
        {"es", "1 0 0; 2 1 0; -2 0 1",
         "Su determinante es 1: las áreas se multiplican por 1 y la orientación se conserva. Su "
         "inversa tiene filas (1; 0; 0), (-2; 1; 0) y (2; 0; 1). Su valor propio es 1, doble. Es "
         "una cizalla a lo largo de x que deja fija la recta y = 1: x avanza 2 (y - 1)."},
        {"pt_BR", "2 1 0; 1 -1 0; 0.5 0 1",
         "Seu determinante é -3: as áreas são multiplicadas por 3 e a orientação é invertida. Sua "
         "inversa tem linhas (1/3; 1/3; 0), (1/3; -2/3; 0) e (-1/6; -1/6; 1), aproximadamente "
         "(0,333333; 0,333333; 0), (0,333333; -0,666667; 0) e (-0,166667; -0,166667; 1). Seus "
         "autovalores são (1 ± √13)/2, aproximadamente 2,30278 e -1,30278. Mantém fixo o ponto "
         "(-1/3; -1/6), aproximadamente (-0,333333; -0,166667)."},
        {"pt_BR", "1 1 0; 0 -1 0; 0 0 1",
         "Seu determinante é -1: as áreas são multiplicadas por 1 e a orientação é invertida. Sua "
         "inversa tem linhas (1; 1; 0), (0; -1; 0) e (0; 0; 1). Seus autovalores são 1 e -1. É uma "
         "reflexão oblíqua na reta y = 0,5x, na direção a 90°."},
        {"pt_BR", "1 0 0; 2 1 0; -2 0 1",
         "Seu determinante é 1: as áreas são multiplicadas por 1 e a orientação é mantida. Sua "
         "inversa tem linhas (1; 0; 0), (-2; 1; 0) e (2; 0; 1). Seu autovalor é 1, duplo. É um "
         "cisalhamento ao longo de x que mantém a reta y = 1: x anda 2 (y - 1)."},
        {"it", "2 1 0; 1 -1 0; 0.5 0 1",
         "Il suo determinante è -3: le aree sono moltiplicate per 3 e l'orientamento è invertito. "
         "La sua inversa ha righe (1/3; 1/3; 0), (1/3; -2/3; 0) e (-1/6; -1/6; 1), circa "
         "(0,333333; 0,333333; 0), (0,333333; -0,666667; 0) e (-0,166667; -0,166667; 1). I suoi "
         "autovalori sono (1 ± √13)/2, circa 2,30278 e -1,30278. Tiene fisso il punto (-1/3; "
         "-1/6), circa (-0,333333; -0,166667)."},
        {"it", "1 1 0; 0 -1 0; 0 0 1",
         "Il suo determinante è -1: le aree sono moltiplicate per 1 e l'orientamento è invertito. "
         "La sua inversa ha righe (1; 1; 0), (0; -1; 0) e (0; 0; 1). I suoi autovalori sono 1 e "
         "-1. È una simmetria obliqua rispetto alla retta y = 0,5x, nella direzione a 90°."},
        {"it", "1 0 0; 2 1 0; -2 0 1",
         "Il suo determinante è 1: le aree sono moltiplicate per 1 e l'orientamento è mantenuto. "
         "La sua inversa ha righe (1; 0; 0), (-2; 1; 0) e (2; 0; 1). Il suo autovalore è 1, "
         "doppio. È un taglio lungo x che tiene ferma la retta y = 1: x avanza di 2 (y - 1)."},
    };
    // No program is started: the facts depend on the matrix and the language alone. The table
    // therefore runs without a window, and a failure here points to the facts or their wording and
    // not to the drawing.
    for (const FactsCase& c : cases) {
        ASSERT_TRUE(SetLanguage(c.language));
        TScene scene = DesignScene();
        // The matrix goes through the same reader as the scenes of the first test, so the numbers
        // are again read with a decimal point after the language has been set. A refused matrix
        // ends the test before any facts are worked out.
        ASSERT_FALSE(ReadSceneArguments({"--matrix", c.matrix}, scene));
        // Two stages: FactsOf works the facts out from the matrix, then DescribeFacts puts them
        // into words. An error in one language points to the wording, the same error in all of
        // them to the facts. EXPECT lets the remaining rows run, and the message names the
        // language but not the matrix.
        EXPECT_EQ(DescribeFacts(FactsOf(scene.matrix)), c.facts) << c.language;
    }
}

// A built-in challenge in words, with the feedback on an attempt built from steps: the level's
// own words, the points with the language's separator, the counts in the language's plural.
TEST_F(DescriptionInEachLanguage, SaysAChallengesWordsAndFeedback) {
    // One attempt at a built-in level with the whole text expected for it: number, title, task and
    // feedback in one string. Each language has the same four levels with the same steps, so the
    // rows of two languages can be read side by side.
    struct ChallengeCase {
        const char* language;
        // The level's number as the user reads it, counted from 1. It serves twice below: less one
        // as the index into the table of levels, and as it stands in the words "13 of 24".
        std::size_t level;
        // The attempt in the words one types for steps, parted by semicolons. These words are the
        // same in every language: the German row quotes "translate 1 0" unchanged, and puts its
        // own name for a kind beside the word to type.
        const char* steps;
        const char* words;
    };
    // Level 13 is tried with "translate 0 0", which moves nothing, so B1 stays at (3, 1). A
    // quarter turn about A (1, 1) takes the offset (2, 0) to (0, 2), which puts B′ at (1, 3); A1
    // is on target because the centre does not move. Level 1 wants a move by 3 to the right:
    // "translate 1 0.5" falls short by 2 and is 0.5 too high, and that is the feedback, with a
    // decimal comma outside English.
    const ChallengeCase cases[] = {
        {"en", 13, "translate 0 0",
         "Challenge 13 of 24, \"Turn about a corner\": Turn the triangle by 90 degrees about A "
         "onto the target. Feedback: A1 is on target; B1 is at (3, 1), B′ at (1, 3); C1 is at (1, "
         "2), C′ at (0, 1)."},
        {"en", 18, "reflect x; rotate 90; translate -1 1; translate 0 0",
         "Challenge 18 of 24, \"Mirror in y = x + 1\": Reflect the triangle in the line y = x + 1, "
         "with turns about the origin, reflections in the axes and translations. Feedback: Met in "
         "4 steps (the fewest is 3)."},
        {"en", 1, "translate 1 0.5",
         "Challenge 1 of 24, \"Slide right\": Move the triangle onto the target. Feedback: Right "
         "shape and orientation, but 2 to the left and 0.5 up: change the third row."},
        {"en", 10, "rotate -90; translate 1 0",
         "Challenge 10 of 24, \"Clockwise\": Turn the triangle clockwise onto the target. "
         "Feedback: Right shape and orientation, but 1 to the right: change the third row. Not by "
         "the rules: step 2, \"translate 1 0\", is of a kind this challenge does not allow (it "
         "allows rotate, reflect-axes)."},
        {"de", 13, "translate 0 0",
         "Aufgabe 13 von 24, „Drehen um eine Ecke“: Das Dreieck um 90 Grad um A auf das Ziel "
         "drehen. Rückmeldung: A1 liegt auf dem Ziel; B1 liegt bei (3; 1), B′ bei (1; 3); C1 liegt "
         "bei (1; 2), C′ bei (0; 1)."},
        {"de", 18, "reflect x; rotate 90; translate -1 1; translate 0 0",
         "Aufgabe 18 von 24, „Spiegeln an y = x + 1“: Das Dreieck an der Geraden y = x + 1 "
         "spiegeln, mit Drehungen um den Ursprung, Spiegelungen an den Achsen und Verschiebungen. "
         "Rückmeldung: Ziel in 4 Schritten erreicht (Minimum: 3)."},
        {"de", 1, "translate 1 0.5",
         "Aufgabe 1 von 24, „Nach rechts schieben“: Das Dreieck auf das Ziel verschieben. "
         "Rückmeldung: Form und Ausrichtung stimmen, aber um 2 nach links und 0,5 nach oben "
         "versetzt: die dritte Zeile ändern."},
        {"de", 10, "rotate -90; translate 1 0",
         "Aufgabe 10 von 24, „Im Uhrzeigersinn“: Das Dreieck im Uhrzeigersinn auf das Ziel drehen. "
         "Rückmeldung: Form und Ausrichtung stimmen, aber um 1 nach rechts versetzt: die dritte "
         "Zeile ändern. Nicht nach den Regeln: Schritt 2, „translate 1 0“, ist von einer Art, die "
         "diese Aufgabe nicht erlaubt (sie erlaubt Drehung „rotate“, Spiegelung an einer Achse "
         "„reflect-axes“)."},
        {"fr", 13, "translate 0 0",
         "Défi 13 sur 24, « Tourner autour d'un sommet » : Faites tourner le triangle de 90 degrés "
         "autour de A jusqu'à la cible. Retour : A1 est sur la cible ; B1 est en (3 ; 1), B′ en (1 "
         "; 3) ; C1 est en (1 ; 2), C′ en (0 ; 1)."},
        {"fr", 18, "reflect x; rotate 90; translate -1 1; translate 0 0",
         "Défi 18 sur 24, « Symétrie par rapport à y = x + 1 » : Réfléchissez le triangle par "
         "rapport à la droite y = x + 1, avec des rotations autour de l'origine, des réflexions "
         "par rapport aux axes et des translations. Retour : Cible atteinte en 4 étapes (le "
         "minimum est 3)."},
        {"fr", 1, "translate 1 0.5",
         "Défi 1 sur 24, « Glisser vers la droite » : Déplacez le triangle sur la cible. Retour : "
         "Bonne forme et bonne orientation, mais décalée de 2 vers la gauche et 0,5 vers le haut : "
         "modifiez la troisième ligne."},
        {"fr", 10, "rotate -90; translate 1 0",
         "Défi 10 sur 24, « Dans le sens horaire » : Faites tourner le triangle "
         "dans le sens des aiguilles d'une montre jusqu'à la cible. Retour : Bonne forme et bonne "
         "orientation, mais décalée de 1 vers la droite : modifiez la troisième ligne. Hors des "
         "règles : l'étape 2, « translate 1 0 », est d'un type que ce défi n'autorise pas (il "
         "autorise rotation « rotate », réflexion par rapport à un axe « reflect-axes »)."},
        {"es", 13, "translate 0 0",
         "Reto 13 de 24, «Girar alrededor de un vértice»: Gire el triángulo 90 grados alrededor de "
         "A hasta el objetivo. Comentarios: A1 está sobre el objetivo; B1 está en (3; 1), B′ en "
         "(1; 3); C1 está en (1; 2), C′ en (0; 1)."},
        {"es", 18, "reflect x; rotate 90; translate -1 1; translate 0 0",
         "Reto 18 de 24, «Reflejo en y = x + 1»: Refleje el triángulo en la recta y = x + 1, con "
         "giros alrededor del origen, reflexiones en los ejes y traslaciones. Comentarios: "
         "Objetivo alcanzado en 4 pasos (el mínimo es 3)."},
        {"es", 1, "translate 1 0.5",
         "Reto 1 de 24, «Deslizar a la derecha»: Mueva el triángulo sobre el objetivo. "
         "Comentarios: Forma y orientación correctas, pero desplazada 2 a la izquierda y 0,5 hacia "
         "arriba: cambie la tercera fila."},
        {"es", 10, "rotate -90; translate 1 0",
         "Reto 10 de 24, «En sentido horario»: Gire el triángulo en sentido horario hasta el "
         "objetivo. Comentarios: Forma y orientación correctas, pero desplazada 1 a la derecha: "
         "cambie la tercera fila. No según las reglas: el paso 2, «translate 1 0», es de un tipo "
         "que este reto no permite (permite rotación «rotate», reflexión en un eje "
         "«reflect-axes»)."},
        {"pt_BR", 13, "translate 0 0",
         "Desafio 13 de 24, \"Girar em torno de um vértice\": Gire o triângulo 90 graus em torno "
         "de A até o alvo. Retorno: A1 está no alvo; B1 está em (3; 1), B′ em (1; 3); C1 está em "
         "(1; 2), C′ em (0; 1)."},
        {"pt_BR", 18, "reflect x; rotate 90; translate -1 1; translate 0 0",
         "Desafio 18 de 24, \"Reflexão em y = x + 1\": Reflita o triângulo na reta y = x + 1, com "
         "rotações em torno da origem, reflexões nos eixos e translações. Retorno: Alvo atingido "
         "em 4 passos (o mínimo é 3)."},
        {"pt_BR", 1, "translate 1 0.5",
         "Desafio 1 de 24, \"Deslizar para a direita\": Mova o triângulo até o alvo. Retorno: "
         "Forma e orientação corretas, mas deslocada 2 para a esquerda e 0,5 para cima: mude a "
         "terceira linha."},
        {"pt_BR", 10, "rotate -90; translate 1 0",
         "Desafio 10 de 24, \"No sentido horário\": Gire o triângulo no sentido horário até o "
         "alvo. Retorno: Forma e orientação corretas, mas deslocada 1 para a direita: mude a "
         "terceira linha. Fora das regras: o passo 2, \"translate 1 0\", é de um tipo que este "
         "desafio não permite (ele permite rotação \"rotate\", reflexão em um eixo "
         "\"reflect-axes\")."},
        {"it", 13, "translate 0 0",
         "Sfida 13 di 24, «Ruotare attorno a un vertice»: Ruotare il triangolo di 90 gradi attorno "
         "ad A fino all'obiettivo. Riscontro: A1 è sull'obiettivo; B1 è in (3; 1), B′ in (1; 3); "
         "C1 è in (1; 2), C′ in (0; 1)."},
        {"it", 18, "reflect x; rotate 90; translate -1 1; translate 0 0",
         "Sfida 18 di 24, «Riflessione rispetto a y = x + 1»: Riflettere il triangolo rispetto "
         "alla retta y = x + 1, con rotazioni attorno all'origine, riflessioni rispetto agli assi "
         "e traslazioni. Riscontro: Obiettivo raggiunto in 4 passi (il minimo è 3)."},
        {"it", 1, "translate 1 0.5",
         "Sfida 1 di 24, «Scivolare a destra»: Spostare il triangolo sull'obiettivo. Riscontro: "
         "Forma e orientamento giusti, ma spostata di 2 a sinistra e 0,5 in alto: cambiare la "
         "terza riga."},
        {"it", 10, "rotate -90; translate 1 0",
         "Sfida 10 di 24, «In senso orario»: Ruotare il triangolo in senso orario fino "
         "all'obiettivo. Riscontro: Forma e orientamento giusti, ma spostata di 1 a destra: "
         "cambiare la terza riga. Non secondo le regole: il passo 2, «translate 1 0», è di un tipo "
         "che questa sfida non consente (consente rotazione «rotate», riflessione rispetto a "
         "un asse «reflect-axes»)."},
    };
    // The challenge, the attempt and the language are all that the words depend on here. Neither a
    // program nor the global scene takes part, so the rows do not affect each other except through
    // the language, which each pass sets anew.
    for (const ChallengeCase& c : cases) {
        ASSERT_TRUE(SetLanguage(c.language));
        // A new attempt in each pass, so no steps are left over from the row before, which would
        // alter both the count of steps and the matrix.
        TAttempt attempt;
        // Says that the attempt was made with steps and not by typing M or by dragging. The
        // feedback expected below speaks of steps, of their number and of the one that breaks a
        // rule.
        attempt.tool = kToolSteps;
        // True means refused, as with the arguments of a scene. A misspelt step ends the test
        // here, with the steps in the message, so that no feedback is asked for on half an
        // attempt.
        ASSERT_FALSE(ReadSteps(c.steps, attempt.steps)) << c.steps;
        // The matrix has to come from these same steps: it tells where the image lands, while the
        // list tells how it got there. In level 18 the first three steps give the rows (0, 1, 0),
        // (1, 0, 0), (-1, 1, 1), which take (x, y) to (y - 1, x + 1), the mirror image in y = x +
        // 1. The fourth step, "translate 0 0", leaves the matrix alone but is still counted, so
        // the target is met in 4 steps where 3 would do.
        attempt.matrix = StepsMatrix(attempt.steps);
        // Levels count from 1 and the table from 0. The number is unsigned, so a row with level 0
        // would wrap round to a huge index; a row's level has to be between 1 and the size of the
        // table.
        const TChallenge& challenge = ChallengeLevels()[c.level - 1].challenge;
        // The attempt is judged first and the result then put into words. Position and rules are
        // judged apart: in level 10 "rotate -90" alone reaches the target, and the added
        // "translate 1 0" leaves the image 1 to the right of it. The text reports that shift first
        // and then names step 2 as a kind the level does not allow, followed by the kinds it does.
        EXPECT_EQ(DescribeChallenge(challenge, c.level, ChallengeFeedback(challenge, attempt)),
                  c.words)
            << c.language << " " << c.level;
    }
}

} // namespace
